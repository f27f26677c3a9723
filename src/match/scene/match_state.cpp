/*
 * Keeps one match state, built with its defaults on first use.
 */
#include "match/scene/match_state.h"

namespace kelto {

MatchState& MatchState::Current() {
    static MatchState state;
    return state;
}

}  // namespace kelto

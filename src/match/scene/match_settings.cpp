/*
 * Builds the match state on first use and hands out that object.
 */
#include "match/scene/match_settings.h"

namespace kelto {

MatchState& MatchState::Current() {
    static MatchState state;
    return state;
}

}  // namespace kelto

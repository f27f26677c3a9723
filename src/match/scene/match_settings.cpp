#include "match/scene/match_settings.h"

namespace kelto {

MatchSettings& MatchSettings::Current() {
    static MatchSettings settings;
    return settings;
}

MatchState& MatchState::Current() {
    static MatchState state;
    return state;
}

}  // namespace kelto

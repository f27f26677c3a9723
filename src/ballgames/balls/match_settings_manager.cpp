/*
 * Answers a request for a kind of ball with a template: at Halloween the seasonal list is asked
 * first, by fixed position, and whatever it cannot supply falls through to a search of the normal
 * list.
 */
#include "ballgames/balls/match_settings_manager.h"

#include "ballgames/balls/ball_type.h"
#include "ballgames/balls/football.h"
#include "core/remote/event_dates.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(MatchSettingsManager);

void MatchSettingsManager::Describe(Type<MatchSettingsManager>& type) {
    type.Field("Balls", &MatchSettingsManager::Balls).Field("Specials", &MatchSettingsManager::Specials);
}

namespace {

// The position in `Specials` of the seasonal ball for a kind, or none.
std::optional<size_t> SpecialFor(BallType type) {
    // These numbers index Specials directly, so they must change together with the order in which
    // that list is filled.
    switch (type) {
        case BallType::Classic: return 0;
        case BallType::SuddenDeath: return 1;
        case BallType::Basketball: return 2;
        case BallType::BasketballSuddenDeath: return 3;
        default: return std::nullopt;
    }
}

}  // namespace

const Template* MatchSettingsManager::GetBallPrefabWithType(BallType ballType) const {
    if (EventDates::IsHalloween()) {
        // A season without its ball plays with the normal one.
        if (auto special = SpecialFor(ballType); special && *special < Specials.size() && Specials[*special])
            return Specials[*special];
    }
    // Position means nothing in this list: the kind comes from the Football on each template's
    // prototype, so empty slots and templates without a Football are passed over.
    for (const Template* ball : Balls) {
        if (!ball) continue;
        const Football* football = ball->Prototype().Get<Football>();
        if (football && football->GetBallType() == ballType) return ball;
    }
    return nullptr;
}

}  // namespace kelto

/*
 * Registers the season's prize data and binds its fields by name: a season holds tiers, a tier
 * points to prizes, and a prize points to the content it grants. The strings are the keys of the
 * stored data, so they have to match it even where the spelling is odd.
 */
#include "tournament/prizes/season_tournament_prizes.h"

#include "economy/store/iap_manager.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

// Slots and the prize bar build picture paths from these names, so renaming one also means
// renaming its picture under "tiers/".
KELTO_ENUM(PrizeIcon, QuestionMark, Skin, Spin, Coins, Custom);
KELTO_DATA(TournamentPrize);
KELTO_STRUCT(TournamentPrizeTier);
KELTO_DATA(SeasonTournamentPrizes);

void TournamentPrize::Describe(Type<TournamentPrize>& type) {
    type.Field("_id", &TournamentPrize::_id, Required)
        .Field("_refundable", &TournamentPrize::_refundable)
        .Field("_contentPackage", &TournamentPrize::_contentPackage);
}

void TournamentPrizeTier::Describe(Type<TournamentPrizeTier>& type) {
    type.Field("_requiredPoints", &TournamentPrizeTier::_requiredPoints, Required)
        .Field("_icon", &TournamentPrizeTier::_icon)
        .Field("_customIconName", &TournamentPrizeTier::_customIconName)
        .Field("_prizes", &TournamentPrizeTier::_prizes);
}

void SeasonTournamentPrizes::Describe(Type<SeasonTournamentPrizes>& type) {
    type.Field("_id", &SeasonTournamentPrizes::_id, Required)
        .Field("_maxmimumPrizePoints", &SeasonTournamentPrizes::_maxmimumPrizePoints, Required)
        .Field("_tiers", &SeasonTournamentPrizes::_tiers);
}

}  // namespace kelto

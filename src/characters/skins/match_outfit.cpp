/*
 * Picks the outfit of a car built for a match and loads it onto the car's skin anchors. A player's
 * car gets the custom outfit, and a computer's car either the look set for a tournament or the
 * default with upgraded groups. Both computer cases also leave a copy of the outfit on the car's
 * behavior.
 */
#include "characters/skins/match_outfit.h"

#include <memory>

#include "characters/skins/skin_manager.h"
#include "core/game/match_settings.h"
#include "engine/scene/scene_object.h"
#include "match/car/car_behavior.h"
#include "match/car/car_skin_anchors.h"
#include "save/records/shared_records.h"

namespace kelto {

void DressMatchCar(SceneObject& car, int carId, int player, bool ai, const std::vector<std::string>& upgraded) {
    SkinManager* skins = SkinManager::Instance();
    auto* anchors = car.Get<CarSkinAnchors>();
    if (!skins || !anchors) return;
    if (!ai) {
        skins->LoadCustomOutfit(*anchors, carId, player == 1);
        return;
    }
    const CarID character = static_cast<CarID>(carId);
    // A computer opponent whose look the launcher chose (a tournament's entrant) wears it whole, where it exists.
    const MatchSettings& match = MatchSettings::Current();
    // If one of these conditions fails, the car falls through to the default outfit below.
    if (player == 2 && match.gameMode == GameMode::Tournament && !match.aiSkinBody.empty() &&
        skins->HasSkinPart(match.aiSkinBody, SkinGroups::Car)) {
        const KeltoCustomOutfit chosen =
            skins->GetCustomOufit(character, match.aiSkinHelmet, match.aiSkinBody, match.aiSkinTyre);
        skins->LoadOutfit(chosen, *anchors);
        if (auto* behavior = car.Get<CarBehavior>())
            behavior->CurrentOutfit = std::make_shared<KeltoCustomOutfit>(chosen);
        return;
    }
    KeltoCustomOutfit outfit = skins->GetDefaultOutfit(character, player == 1);
    // A stronger computer car shows its upgrades: one group per upgraded stat wears the upgraded set.
    const std::string plainSet = SkinManager::DefaultSetId(character, true);  // "Default" + name + "Skin"
    // Cuts 7 characters from the front and 4 from the end: "DefaultRexSkin" has 14, so 3 remain
    // from position 7, "Rex". This relies on the id having that form.
    const std::string name = plainSet.substr(7, plainSet.size() - 7 - 4);
    // For "Rex" this gives "UpgradedRexSkin" for player 1 and "UpgradedRedRexSkin" for player 2.
    const std::string upgradedSet = std::string("Upgraded") + (player == 1 ? "" : "Red") + name + "Skin";
    if (!outfit.SkinsetGroupToSkinsetID) outfit.SkinsetGroupToSkinsetID.emplace();
    for (const std::string& stat : upgraded) {
        // Any stat other than these two falls to Effects.
        const SkinGroups group = stat == "speed_"  ? SkinGroups::Helmet
                                 : stat == "mass_" ? SkinGroups::Car
                                                   : SkinGroups::Effects;
        // A group without an upgraded set keeps its default.
        if (skins->HasSkinPart(upgradedSet, group)) outfit.SkinsetGroupToSkinsetID->Set(group, upgradedSet);
    }
    skins->LoadOutfit(outfit, *anchors);
    if (auto* behavior = car.Get<CarBehavior>()) behavior->CurrentOutfit = std::make_shared<KeltoCustomOutfit>(outfit);
}

}  // namespace kelto

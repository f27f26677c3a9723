/*
 * Describes the skin data assets to the type system and turns characters and groups into the names
 * used in ids. A SkinSet lists parts under part keys, and a SkinGroup says which of those keys
 * belong to each group of a character; the skin manager joins the two by key. The name functions
 * feed the keys stored in the profile, so their results have to stay stable.
 */
#include "characters/skins/skin_set.h"

#include "core/game/game_services.h"
#include "engine/assets/asset_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_ENUM(CarID, motocross2, sportscar, monster, offroad_sheriff, formula, tank, quadknight, hockeyguy, rhino,
           soccerplayer, tiger, basketballplayer, dragster, zenko);
KELTO_ENUM(SkinGroups, Helmet, Car, Effects);
KELTO_ENUM(SkinUnlockType, None, IAP, PrizeMachine, Achievement, Tournament, DirectPurchase);
KELTO_STRUCT(SkinPart);
KELTO_DATA(SkinSet);
KELTO_DATA(SkinGroup);

namespace {
using PartGroup = SkinSet::SkinPartGroup;
using GroupType = SkinGroup::SkinGroupType;
}  // namespace
KELTO_STRUCT(PartGroup);
KELTO_STRUCT(GroupType);

void SkinPart::Describe(Type<SkinPart>& type) {
    type.Field("id", &SkinPart::id, Required).Field("skinObject", &SkinPart::skinObject, Required);
}

void SkinSet::SkinPartGroup::Describe(Type<SkinPartGroup>& type) {
    type.Field("PartName", &SkinPartGroup::PartName, Required).Field("Parts", &SkinPartGroup::Parts);
}

void SkinSet::Describe(Type<SkinSet>& type) {
    type.Field("id", &SkinSet::id, Required)
        .Field("character", &SkinSet::character, Required)
        .Field("skinUnlockType", &SkinSet::_skinUnlockType)
        .Field("skinParts", &SkinSet::skinParts);
}

// While the "SuperSoccerOnly" flag is on, every set reports DirectPurchase, so none counts as free
// when the skin manager loads its catalogue. Without game services the asset's own value stands.
SkinUnlockType SkinSet::UnlockType() const {
    const GameServices* game = GameServices::Current();
    return game && game->GetFlag("SuperSoccerOnly") ? SkinUnlockType::DirectPurchase : _skinUnlockType;
}

// Returns copies of the parts, so pointers into the result end with it. For a key listed twice the
// first entry stays, and the second is reported and dropped.
std::map<std::string, std::vector<SkinPart>> SkinSet::GetSkinPartsAsDictionary() const {
    std::map<std::string, std::vector<SkinPart>> byKey;
    for (const auto& group : skinParts)
        if (!byKey.emplace(group.PartName, group.Parts).second)
            Log::Fault(DebugName() + ": the part key " + group.PartName + " is listed twice");
    return byKey;
}

void SkinGroup::SkinGroupType::Describe(Type<SkinGroupType>& type) {
    type.Field("groupType", &SkinGroupType::groupType, Required).Field("partKeys", &SkinGroupType::partKeys);
}

void SkinGroup::Describe(Type<SkinGroup>& type) {
    type.Field("character", &SkinGroup::character, Required).Field("skinGroupTypes", &SkinGroup::skinGroupTypes);
}

// The default split of part keys for a character. A set's parts under a key that no group lists
// are never put on by an outfit.
SkinGroup::SkinGroup()
    : skinGroupTypes{{SkinGroups::Helmet, {"Helmet", "DriverTorso"}},
                     {SkinGroups::Car, {"CarBody"}},
                     {SkinGroups::Effects, {"JumpEffect", "TyreFront", "TyreBack"}}} {}

std::string CharacterName(CarID character) {
    static constexpr const char* names[] = {"motocross2", "sportscar",  "monster", "offroad_sheriff", "formula",
                                            "tank",       "quadknight", "hockeyguy", "rhino",         "soccerplayer",
                                            "tiger",      "basketballplayer", "dragster", "zenko"};
    const int id = static_cast<int>(character);
    // Ids start at 1, so 5 reads names[4], "formula". Anything outside 1 to 14 gives its number as
    // text, such as "15". The order of the names must match the ids.
    return id >= 1 && id <= 14 ? names[id - 1] : std::to_string(id);
}

// These texts end the unlock keys in the profile, so renaming one would lose what players own. A
// value outside the enum is treated as Helmet.
std::string GroupName(SkinGroups group) {
    switch (group) {
        case SkinGroups::Helmet: return "Helmet";
        case SkinGroups::Car: return "Car";
        case SkinGroups::Effects: return "Effects";
    }
    return "Helmet";
}

}  // namespace kelto

/*
 * Builds the skin catalogue from data assets, keeps unlocks and outfits in the player's profile,
 * and dresses cars from the two. Init picks up the profile first and then loads the catalogue,
 * because loading also grants the free sets. Dressing goes from a character and side to a saved
 * outfit, from there to part ids per anchor key, and last to objects instantiated under the car's
 * anchors. The catalogue and the profile are held as plain pointers and owned elsewhere, so both
 * must outlive their use here. Changes reach the profile in memory only; nothing here asks for a
 * save.
 */
#include "characters/skins/skin_manager.h"

#include "characters/skins/skin_set.h"
#include "core/game/game_manager.h"
#include "core/game/game_services.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "match/car/car_behavior.h"
#include "match/car/car_skin_anchors.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(SkinManager);

namespace {
// Shared by the whole file rather than kept per manager, so it can be set before a manager exists.
// It may be null, and every use has to allow for that.
PlayerDataObject* profile = nullptr;
constexpr const char* NoSet = "None";

// Key of an outfit in the profile: formula gives "formulaP1" for player 1 and "formulaP2" for
// player 2. Saved outfits are found by this text, so a change to its form would orphan them.
std::string OutfitKey(CarID character, bool isPlayer1) {
    return CharacterName(character) + (isPlayer1 ? "P1" : "P2");
}

// An empty id leaves the outfit's id as the record makes it. The group map is created even when no
// groups are given, so it can be filled at once.
KeltoCustomOutfit Outfit(CarID character, std::string id,
                         std::initializer_list<std::pair<SkinGroups, std::string>> groups) {
    KeltoCustomOutfit outfit;
    outfit.character = character;
    if (!id.empty()) outfit.id = std::move(id);
    outfit.SkinsetGroupToSkinsetID.emplace();
    for (auto& [group, set] : groups) outfit.SkinsetGroupToSkinsetID->Set(group, set);
    return outfit;
}
}  // namespace

void SkinManager::Describe(Type<SkinManager>& type) {
    type.Field("skinFolder", &SkinManager::skinFolder);
}

// Keeps the pointer without taking ownership. Call it before LoadAllSkins, since free sets are
// granted only to the profile present at that moment; Init replaces it when the game manager has
// one.
void SkinManager::UseProfile(PlayerDataObject* given) {
    profile = given;
}

Routine SkinManager::Init() {
    // The game manager has loaded the profile by now (it starts before this).
    if (GameManager* game = GameManager::Instance(); game && game->HasProfile()) {
        UseProfile(&game->PlayerData());
        usesGameProfile = true;
    }
    // Has to follow the profile step: AddSkins writes the free sets into the profile while it
    // registers them.
    LoadAllSkins();
    co_await NextFrame();
}

void SkinManager::OnDestroy() {
    // The profile belongs to the game manager, which may go before the next skin manager comes.
    if (usesGameProfile) profile = nullptr;
}

// Can be run again: all four containers are emptied first, so no pointer from an earlier load is
// left and no set is reported as its own duplicate. Unlocks already in the profile are not taken
// back.
void SkinManager::LoadAllSkins() {
    foundSkinSets.clear();
    SkinParts.clear();
    _sets.clear();
    CharacterSkinGroups.clear();
    for (const std::string& name : Assets::DataIn(skinFolder)) {
        const DataAsset* asset = Assets::LoadData(name);
        // One folder holds both kinds of asset, and the casts sort them. A null or an asset of
        // another type fails both casts and is passed over. The order of the folder listing
        // becomes the catalogue order.
        if (const auto* set = dynamic_cast<const SkinSet*>(asset)) _sets.push_back(set);
        if (const auto* groups = dynamic_cast<const SkinGroup*>(asset)) CharacterSkinGroups.push_back(groups);
    }
    AddSkins();
}

void SkinManager::AddSkins() {
    for (const SkinSet* set : _sets) {
        // The first set with an id wins. A later one gets no unlocks and registers no parts,
        // though it stays in _sets and so in the lists made from it.
        if (foundSkinSets.contains(set->id)) {
            Log::Info("Set with id: " + set->id + " Already Exists, Check added skins!");
            continue;
        }
        if (set->UnlockType() == SkinUnlockType::None && profile) {
            if (!profile->UnlockedParts) profile->UnlockedParts.emplace();
            // A free set is owned one group at a time: "DefaultformulaSkin" adds
            // "DefaultformulaSkinHelmet", "DefaultformulaSkinCar" and "DefaultformulaSkinEffects".
            // HasSkinPart builds the same text, so the two must change together.
            for (SkinGroups group : AllSkinGroups) profile->UnlockedParts->Add(set->id + GroupName(group));
        }
        foundSkinSets.emplace(set->id, set);
        AddParts(*set);
    }
}

void SkinManager::AddParts(const SkinSet& set) {
    for (const auto& group : set.skinParts)
        for (const SkinPart& part : group.Parts) {
            // Part ids are unique across all sets, not just within one. The first part registered
            // under an id is the one LoadPart gives to every set that names it.
            if (SkinParts.contains(part.id)) {
                Log::Info("Part with ID: " + part.id + " Already exits, Check skins pat ids for duplicates");
                continue;
            }
            // Points into the set's own part list, which is why the loops go by reference; a
            // pointer to a copy would dangle.
            SkinParts.emplace(part.id, &part);
        }
}

std::vector<const SkinSet*> SkinManager::SetsOf(CarID character) const {
    std::vector<const SkinSet*> found;
    for (const SkinSet* set : _sets)
        if (set && set->character == character) found.push_back(set);
    return found;
}

// Ownership is per group, so a player can own a set's helmet without its car. With no profile or
// no unlock list nothing is owned, free sets included.
bool SkinManager::HasSkinPart(const std::string& setId, SkinGroups group) const {
    return profile && profile->UnlockedParts && profile->UnlockedParts->Contains(setId + GroupName(group));
}

// For formula this gives "DefaultformulaSkin" for player 1 and "RedformulaSkin" for player 2. The
// id is only composed here; FindSet tells whether the catalogue has it.
std::string SkinManager::DefaultSetId(CarID character, bool isPlayer1) {
    return (isPlayer1 ? "Default" : "Red") + CharacterName(character) + "Skin";
}

KeltoCustomOutfit SkinManager::GetDefaultOutfit(CarID character, bool isPlayer1) const {
    const std::string set = DefaultSetId(character, isPlayer1);
    return Outfit(character, set, {{SkinGroups::Helmet, set}, {SkinGroups::Car, set}, {SkinGroups::Effects, set}});
}

// Reading can write: the first request for a character and side stores the default outfit in the
// profile. The result is a copy, so changes to it reach the profile only through UpdateOutfit or
// ChangeCustomSkinGroup.
KeltoCustomOutfit SkinManager::GetCustomOufit(CarID character, bool isPlayer1) {
    const std::string set = DefaultSetId(character, isPlayer1);
    if (!profile)
        return Outfit(character, "", {{SkinGroups::Helmet, set}, {SkinGroups::Car, set}, {SkinGroups::Effects, set}});
    if (!profile->CustomOutfits) profile->CustomOutfits.emplace();
    const std::string key = OutfitKey(character, isPlayer1);
    if (!profile->CustomOutfits->ContainsKey(key))
        profile->CustomOutfits->Set(
            key, Box<KeltoCustomOutfit>(Outfit(
                     character, "", {{SkinGroups::Helmet, set}, {SkinGroups::Car, set}, {SkinGroups::Effects, set}})));
    const Box<KeltoCustomOutfit>& saved = profile->CustomOutfits->At(key);
    // The key can exist with an empty box. The defaults are then returned without replacing the
    // stored entry.
    if (!saved)
        return Outfit(character, "", {{SkinGroups::Helmet, set}, {SkinGroups::Car, set}, {SkinGroups::Effects, set}});
    return *saved;
}

SceneObject* SkinManager::ChangeCustomSkinGroup(const std::string& setId, SkinGroups group, CarID character,
                                                bool isPlayer1, SceneObject* object, bool isThumbnail) {
    if (profile) {
        if (!profile->CustomOutfits) profile->CustomOutfits.emplace();
        const std::string key = OutfitKey(character, isPlayer1);
        Box<KeltoCustomOutfit>* saved = profile->CustomOutfits->Find(key);
        // Covers both a missing key and an empty box. The new outfit is moved into the map, so the
        // pointer has to be fetched again before it is used.
        if (!saved || !*saved) {
            KeltoCustomOutfit made;
            made.character = character;
            profile->CustomOutfits->Set(key, Box<KeltoCustomOutfit>(std::move(made)));
            saved = profile->CustomOutfits->Find(key);
        }
        KeltoCustomOutfit& outfit = **saved;
        if (!outfit.SkinsetGroupToSkinsetID) outfit.SkinsetGroupToSkinsetID.emplace();
        if (!outfit.SkinsetGroupToSkinsetID->ContainsKey(group)) outfit.SkinsetGroupToSkinsetID->Set(group, "None");
        outfit.SkinsetGroupToSkinsetID->Set(group, setId);
    }
    if (!object) return object;
    // Reads the outfit back from the profile, so it must come after the write above. Without a
    // profile the object gets the side's default sets.
    if (auto* anchors = object->Get<CarSkinAnchors>())
        LoadCustomOutfit(*anchors, static_cast<int>(character), isPlayer1);
    // Runs after dressing so that the sprites of the newly made parts are moved too.
    if (isThumbnail) {
        const int uiLayer = Layers::FromName("UI");
        const std::optional<int> uiSorting = SortingLayers::FromName("UI");
        for (SpriteRenderer* sprite : object->GetAllInChildren<SpriteRenderer>(true)) {
            // A layer name that is not found leaves the sprite's layer, or its sorting layer, as
            // it was.
            if (uiLayer >= 0) sprite->Owner().SetLayer(uiLayer);
            if (uiSorting) sprite->sortingLayer = SortingLayer{*uiSorting};
            // The same step for every sprite keeps their order among themselves.
            sprite->sortingOrder += 5;
            sprite->maskInteraction = MaskInteraction::VisibleInsideMask;
        }
    }
    return object;
}

// The helmet name alone decides for all three. For formula, "Red", "Default", "Red" become
// "RedformulaSkin", "DefaultformulaSkin", "RedformulaSkin"; if the helmet name already contains
// "Skin", all three are used as given, so short and full names must not be mixed.
KeltoCustomOutfit SkinManager::GetCustomOufit(CarID character, const std::string& helmetId, const std::string& bodyId,
                                              const std::string& tyreId) const {
    const std::string suffix = helmetId.find("Skin") != std::string::npos ? "" : CharacterName(character) + "Skin";
    KeltoCustomOutfit outfit = Outfit(character, suffix,
                                      {{SkinGroups::Car, bodyId + suffix},
                                       {SkinGroups::Helmet, helmetId + suffix},
                                       {SkinGroups::Effects, tyreId + suffix}});
    outfit.id = suffix;
    return outfit;
}

// One set for all three groups. The id is not checked here; an unknown one is replaced by the
// player-1 default when the parts are gathered.
KeltoCustomOutfit SkinManager::GetOutfitBySkinID(const std::string& setId, CarID character, bool) const {
    return Outfit(character, "", {{SkinGroups::Helmet, setId}, {SkinGroups::Effects, setId}, {SkinGroups::Car, setId}});
}

// The working outfit changes in every case, so a set can be tried on before it is owned. The
// result follows ownership of the set for this group.
bool SkinManager::UpdateOutfit(KeltoCustomOutfit& outfit, SkinGroups group, const std::string& setId, bool blue) {
    if (!outfit.SkinsetGroupToSkinsetID) outfit.SkinsetGroupToSkinsetID.emplace();
    outfit.SkinsetGroupToSkinsetID->Set(group, setId);
    if (!HasSkinPart(setId, group) || !profile) return false;
    // Only this group reaches the saved outfit: the working one may be trying on sets of other groups that are not
    // owned. The dialog asks for the save when it closes.
    Box<KeltoCustomOutfit>* saved =
        profile->CustomOutfits ? profile->CustomOutfits->Find(OutfitKey(outfit.character, blue)) : nullptr;
    // An owned set still gives true when there is no saved outfit. None is created here, and a
    // group missing from the saved outfit is not added below.
    if (!saved || !*saved) return true;
    auto& groups = (*saved)->SkinsetGroupToSkinsetID;
    if (groups && groups->Find(group)) groups->Set(group, setId);
    return true;
}

// The comparison runs one way. With a = {Helmet: X} and b = {Helmet: X, Car: Y}, (a, b) is true
// and (b, a) is false. An `a` without a group map equals anything.
bool SkinManager::OutfitIsSame(const KeltoCustomOutfit& a, const KeltoCustomOutfit& b) {
    if (!a.SkinsetGroupToSkinsetID) return true;
    for (const auto& [group, set] : *a.SkinsetGroupToSkinsetID) {
        const String* other = b.SkinsetGroupToSkinsetID ? b.SkinsetGroupToSkinsetID->Find(group) : nullptr;
        if (!other || *other != set) return false;
    }
    return true;
}

// Draws from the whole catalogue of the character, whether or not the player owns the set.
std::string SkinManager::GetRandomSkin(CarID character) const {
    std::vector<const SkinSet*> own;
    for (const SkinSet* set : _sets)
        if (set->character == character) own.push_back(set);
    if (own.empty()) return DefaultSetId(character, false);
    return own[static_cast<size_t>(Random::Range(0, static_cast<int>(own.size())))]->id;
}

// Goes through the registered sets, so the catalogue has to be loaded first.
void SkinManager::UnlockAllSkins() {
    if (!profile) return;
    if (!profile->UnlockedParts) profile->UnlockedParts.emplace();
    for (const auto& [id, set] : foundSkinSets)
        for (SkinGroups group : AllSkinGroups) profile->UnlockedParts->Add(id + GroupName(group));
}

// Unlike GetCustomOufit, this leaves the profile untouched. A stored "None" comes back as that
// text, not as an empty string.
std::string SkinManager::GetCharacterSkinId(SkinGroups group, CarID character, bool isPlayer1) const {
    if (!profile || !profile->CustomOutfits) return "";
    const Box<KeltoCustomOutfit>* saved = profile->CustomOutfits->Find(OutfitKey(character, isPlayer1));
    if (!saved || !*saved || !(*saved)->SkinsetGroupToSkinsetID) return "";
    const String* set = (*saved)->SkinsetGroupToSkinsetID->Find(group);
    return set && *set ? **set : "";
}

const SkinSet* SkinManager::FindSet(const std::string& setId) const {
    auto found = foundSkinSets.find(setId);
    return found == foundSkinSets.end() ? nullptr : found->second;
}

SkinManager::Tally SkinManager::Helmets() const {
    Tally tally;
    for (const SkinSet* set : _sets) {
        if (set->id == DefaultSetId(set->character, true) || set->id == DefaultSetId(set->character, false)) continue;
        const SkinGroup* groups = GroupsOf(set->character);
        if (!groups) continue;
        const auto byKey = set->GetSkinPartsAsDictionary();
        bool dressesTheHead = false;
        // A set counts only if it has at least one part under a key its character assigns to the
        // Helmet group. A set with just a car body is left out of both numbers.
        for (const auto& type : groups->skinGroupTypes)
            if (type.groupType == SkinGroups::Helmet)
                for (const std::string& key : type.partKeys)
                    if (auto found = byKey.find(key); found != byKey.end() && !found->second.empty()) dressesTheHead = true;
        if (!dressesTheHead) continue;
        ++tally.total;
        if (HasSkinPart(set->id, SkinGroups::Helmet)) ++tally.owned;
    }
    return tally;
}

// The first map listed for a character is used. Without one, its outfits yield no parts and its
// sets are not counted as helmets.
const SkinGroup* SkinManager::GroupsOf(CarID character) const {
    for (const SkinGroup* groups : CharacterSkinGroups)
        if (groups->character == character) return groups;
    return nullptr;
}

std::vector<std::pair<std::string, std::vector<SkinManager::TempPart>>> SkinManager::GetPartsForCustomOutfit(
    const KeltoCustomOutfit& outfit) const {
    std::vector<std::pair<std::string, std::vector<TempPart>>> parts;
    const SkinGroup* groups = GroupsOf(outfit.character);
    if (!groups || !outfit.SkinsetGroupToSkinsetID) return parts;
    for (SkinGroups group : AllSkinGroups) {
        const String* setId = outfit.SkinsetGroupToSkinsetID->Find(group);
        // A group that is missing, null or "None" adds nothing, so LoadOutfit leaves it bare.
        if (!setId || !*setId || **setId == NoSet) continue;
        // A set that is gone from the catalogue dresses the group in the player-1 default.
        const SkinSet* set = FindSet(**setId);
        if (!set) set = FindSet(DefaultSetId(outfit.character, true));
        if (!set) continue;
        const auto byKey = set->GetSkinPartsAsDictionary();
        for (const auto& type : groups->skinGroupTypes) {
            if (type.groupType != group) continue;
            for (const std::string& key : type.partKeys) {
                // byKey holds copies that end with this pass of the loop, so only the id is
                // carried on and LoadPart looks the part up again.
                std::vector<TempPart> list;
                if (auto found = byKey.find(key); found != byKey.end())
                    for (const SkinPart& part : found->second) list.push_back({part.id, group});
                // A key the set has no parts for is still listed, with an empty list.
                parts.emplace_back(key, std::move(list));
            }
        }
    }
    return parts;
}

SceneObject& SkinManager::LoadCustomOutfit(CarSkinAnchors& anchors, int carId, bool player1) {
    const KeltoCustomOutfit outfit = GetCustomOufit(static_cast<CarID>(carId), player1);
    // The car gets its own copy, so later edits to the saved outfit do not change what it holds.
    // This is done before the parts are put on.
    if (auto* car = anchors.Get<CarBehavior>()) car->CurrentOutfit = std::make_shared<KeltoCustomOutfit>(outfit);
    return LoadOutfit(outfit, anchors);
}

SceneObject& SkinManager::LoadOutfit(const KeltoCustomOutfit& outfit, CarSkinAnchors& anchors) {
    // Every group is cleared, even one the outfit does not name; otherwise parts of the previous
    // outfit would stay on beside the new ones.
    for (SkinGroups group : AllSkinGroups) anchors.RemoveParts(group);
    const auto byName = anchors.GetAnchorsAsDictionary();
    for (const auto& [key, parts] : GetPartsForCustomOutfit(outfit)) {
        auto anchor = byName.find(key);
        // A missing anchor costs only the parts for that key, and the rest of the outfit still
        // goes on.
        if (anchor == byName.end()) {
            Log::Info("Tried to load part: " + key + ", but there is no anchor for it in the object " +
                      anchors.Owner().Name());
            continue;
        }
        SceneObject* point = anchor->second.Get();
        if (!point) continue;
        // Each new object is filed under its skin group, the same key the removal above works by.
        // Parts that could not be made are skipped.
        for (const TempPart& part : parts)
            if (SceneObject* made = LoadPart(part.partId, *point)) anchors.AddPart(part.skinGroup, *made);
    }
    return anchors.Owner();
}

SceneObject* SkinManager::LoadPart(const std::string& partId, SceneObject& anchor) {
    auto found = SkinParts.find(partId);
    return found == SkinParts.end() ? nullptr : LoadPart(*found->second, anchor);
}

SceneObject* SkinManager::LoadPart(const SkinPart& part, SceneObject& anchor) {
    if (!part.skinObject) return nullptr;
    SceneObject& made = Assets::Instantiate(*part.skinObject, anchor.Position(), &anchor);
    // The local position, rotation and scale are reset after parenting, so the part sits exactly
    // on its anchor whatever transform its template carries.
    made.SetLocalPosition({0, 0, 0});
    made.SetLocalRotation({});
    made.SetLocalScale({1, 1, 1});
    made.SetSiblingIndex(0);
    return &made;
}

}  // namespace kelto

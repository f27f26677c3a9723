#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/utilities/singleton_base.h"
#include "save/records/shared_records.h"

namespace kelto {

class CarSkinAnchors;
class SkinSet;
class SkinGroup;
struct PlayerDataObject;
struct SkinPart;

/// The catalogue of car skins (sets of parts per character and the anchors each skin group covers), the sets the
/// player owns, the outfit each character wears on each side, and dressing a car in an outfit. Sets and group
/// maps are the data assets under "Skins/".
class SkinManager : public SingletonBase<SkinManager> {
public:
    static void Describe(Type<SkinManager>& type);

    /// One part to put on at an anchor, and its group.
    struct TempPart {
        std::string partId;
        SkinGroups skinGroup{};
    };

    /// Its step of the start-up: the catalogue, then one frame.
    Routine Init();
    /// The profile whose unlocks and outfits this reads and writes; without one, outfits are the sides' defaults
    /// and nothing is kept.
    static void UseProfile(PlayerDataObject* profile);
    void OnDestroy() override;

    void LoadAllSkins();
    bool HasSkinPart(const std::string& setId, SkinGroups group) const;
    /// A copy of the saved outfit of a character and side, saved first with the side's default sets when missing.
    KeltoCustomOutfit GetCustomOufit(CarID character, bool isPlayer1);
    /// An unsaved outfit from three set names; a helmet name without "Skin" gets the character's name and "Skin"
    /// added to all three.
    KeltoCustomOutfit GetCustomOufit(CarID character, const std::string& helmetId, const std::string& bodyId,
                                     const std::string& tyreId) const;
    KeltoCustomOutfit GetDefaultOutfit(CarID character, bool isPlayer1) const;
    KeltoCustomOutfit GetOutfitBySkinID(const std::string& setId, CarID character, bool player1) const;

    /// Sets a group of a working outfit; the saved outfit of that side follows only when the set is owned for the
    /// group. True when it was saved.
    bool UpdateOutfit(KeltoCustomOutfit& outfit, SkinGroups group, const std::string& setId, bool blue);
    /// Every group of `a` is in `b` with the same set (`b` may have more).
    static bool OutfitIsSame(const KeltoCustomOutfit& a, const KeltoCustomOutfit& b);
    /// A set of the character drawn at random; the red default when it has none.
    std::string GetRandomSkin(CarID character) const;
    /// Owns every registered set for every group; requests no save.
    void UnlockAllSkins();
    /// Writes one group of a side's saved outfit, owned or not, and re-dresses `object` when it carries skin
    /// anchors; a thumbnail's sprites move to the interface's layers, inside its masks. Requests no save.
    SceneObject* ChangeCustomSkinGroup(const std::string& setId, SkinGroups group, CarID character, bool isPlayer1,
                                       SceneObject* object, bool isThumbnail);
    /// The set the saved outfit names for the group; empty when there is none. Makes no record.
    std::string GetCharacterSkinId(SkinGroups group, CarID character, bool isPlayer1) const;

    /// Dresses a car in the saved outfit of its character and side, and hands the outfit to the car.
    SceneObject& LoadCustomOutfit(CarSkinAnchors& anchors, int carId, bool player1);
    /// Takes off the car's parts of every group and puts on the outfit's.
    SceneObject& LoadOutfit(const KeltoCustomOutfit& outfit, CarSkinAnchors& anchors);
    /// What the outfit puts at which anchor, by group and then by the group's part keys.
    std::vector<std::pair<std::string, std::vector<TempPart>>> GetPartsForCustomOutfit(
        const KeltoCustomOutfit& outfit) const;
    /// The registered part at the anchor, as its first child at zero and scale one; none for an unknown id.
    SceneObject* LoadPart(const std::string& partId, SceneObject& anchor);
    SceneObject* LoadPart(const SkinPart& part, SceneObject& anchor);

    const SkinSet* FindSet(const std::string& setId) const;
    /// Every set of the character, in catalogue order.
    std::vector<const SkinSet*> SetsOf(CarID character) const;
    static std::string DefaultSetId(CarID character, bool isPlayer1);

    /// The helmets a player can win or buy (a set's parts for the Helmet group, the two default sets of each
    /// character aside, which every profile starts with), and how many of them the profile owns.
    struct Tally {
        int owned = 0;
        int total = 0;
    };
    Tally Helmets() const;

private:
    void AddSkins();
    void AddParts(const SkinSet& set);
    const SkinGroup* GroupsOf(CarID character) const;

    std::string skinFolder = "Skins";
    std::vector<const SkinSet*> _sets;  // catalogue order
    std::vector<const SkinGroup*> CharacterSkinGroups;
    std::map<std::string, const SkinSet*> foundSkinSets;
    std::map<std::string, const SkinPart*> SkinParts;
    bool usesGameProfile = false;  // the profile was taken from the game manager at the start
};

}  // namespace kelto

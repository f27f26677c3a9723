#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "save/records/shared_records.h"

namespace kelto {

class Template;
template <class T>
class Type;

/// How a skin set is unlocked.
enum class SkinUnlockType { None = 0, IAP = 1, PrizeMachine = 2, Achievement = 3, Tournament = 4, DirectPurchase = 5 };

/// One piece of a skin: a template put on at a car's anchor. Its id is unique in the whole catalogue.
struct SkinPart {
    static void Describe(Type<SkinPart>& type);
    std::string id;
    const Template* skinObject = nullptr;
};

/// A themed collection of pieces for one character, listed by the anchor (part key) they go to.
class SkinSet : public DataAsset {
public:
    struct SkinPartGroup {
        static void Describe(Type<SkinPartGroup>& type);
        std::string PartName;  // the anchor
        std::vector<SkinPart> Parts;
    };

    static void Describe(Type<SkinSet>& type);
    /// Always bought with coins in a profile that plays super soccer only.
    SkinUnlockType UnlockType() const;
    std::map<std::string, std::vector<SkinPart>> GetSkinPartsAsDictionary() const;

    std::string id;
    CarID character{};
    SkinUnlockType _skinUnlockType = SkinUnlockType::None;
    std::vector<SkinPartGroup> skinParts;
};

/// Which anchors each skin group of one character covers.
class SkinGroup : public DataAsset {
public:
    struct SkinGroupType {
        static void Describe(Type<SkinGroupType>& type);
        SkinGroups groupType{};
        std::vector<std::string> partKeys;
    };

    static void Describe(Type<SkinGroup>& type);
    /// Helmet covers "Helmet" and "DriverTorso", Car "CarBody", Effects "JumpEffect", "TyreFront" and "TyreBack".
    SkinGroup();

    CarID character{};
    std::vector<SkinGroupType> skinGroupTypes;
};

/// The member name of a character, as saved keys and set ids spell it: "formula", "offroad_sheriff".
std::string CharacterName(CarID character);
/// The groups in the order every walk over them takes.
inline constexpr SkinGroups AllSkinGroups[] = {SkinGroups::Helmet, SkinGroups::Car, SkinGroups::Effects};
std::string GroupName(SkinGroups group);

}  // namespace kelto

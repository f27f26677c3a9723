/*
 * Registers the nodes of the prize tree and writes each prize as text. The Describe methods list
 * the fields that data may fill in, while a node's type is fixed by its constructor. GetPrize puts
 * a word for the kind before the prize's details.
 */
#include "tournament/prizes/prize_machine_object.h"

#include "engine/assets/asset_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"

namespace kelto {

// Listed in the order of the enum's declaration, List as 0 to SkinPart as 5.
KELTO_ENUM(PrizeMachinePrizeType, List, Coin, Character, Arena, UpgradePoint, SkinPart);
KELTO_ABSTRACT(PrizeMachineObject);
KELTO_DATA(PrizeMachineComposite);
KELTO_DATA(PrizeMachineItemCoins);
KELTO_DATA(PrizeMachineItemCharacter);
KELTO_DATA(PrizeMachineItemArena);
KELTO_DATA(PrizeMachineItemUpgradePoint);
KELTO_DATA(PrizeMachineItemSkinPart);

// The type is the class's own; the file gives only the weight.
void PrizeMachineObject::Describe(Type<PrizeMachineObject>& type) {
    // The derived classes list only their own fields; they reach this one through DescribedBase.
    type.Field("weight", &PrizeMachineObject::weight);
}

void PrizeMachineComposite::Describe(Type<PrizeMachineComposite>& type) {
    type.Field("listOfPrizeObjects", &PrizeMachineComposite::listOfPrizeObjects);
}

void PrizeMachineItemCoins::Describe(Type<PrizeMachineItemCoins>& type) {
    type.Field("coinAmount", &PrizeMachineItemCoins::coinAmount);
}

void PrizeMachineItemCharacter::Describe(Type<PrizeMachineItemCharacter>& type) {
    type.Field("character", &PrizeMachineItemCharacter::character);
}

std::string PrizeMachineItemCharacter::GetPrize() const {
    return "Character:" + EnumName(character);
}

void PrizeMachineItemArena::Describe(Type<PrizeMachineItemArena>& type) {
    type.Field("arena", &PrizeMachineItemArena::arena);
}

void PrizeMachineItemUpgradePoint::Describe(Type<PrizeMachineItemUpgradePoint>& type) {
    type.Field("character", &PrizeMachineItemUpgradePoint::character)
        .Field("upgradePointAmount", &PrizeMachineItemUpgradePoint::upgradePointAmount);
}

std::string PrizeMachineItemUpgradePoint::GetPrize() const {
    // Three points for a character named motocross2 read "UpgradePoints:motocross2:3".
    return "UpgradePoints:" + EnumName(character) + ":" + std::to_string(upgradePointAmount);
}

void PrizeMachineItemSkinPart::Describe(Type<PrizeMachineItemSkinPart>& type) {
    type.Field("skinID", &PrizeMachineItemSkinPart::skinID)
        .Field("character", &PrizeMachineItemSkinPart::character)
        .Field("skinGroup", &PrizeMachineItemSkinPart::skinGroup);
}

std::string PrizeMachineItemSkinPart::GetPrize() const {
    return "SkinPart:" + UnlockedPartKey();
}

std::string PrizeMachineItemSkinPart::UnlockedPartKey() const {
    // No separator and no character: the id "flame" with the group Helmet gives "flameHelmet", and
    // GetPrize makes "SkinPart:flameHelmet" of it. The id alone has to tell the characters apart.
    return skinID + EnumName(skinGroup);
}

}  // namespace kelto

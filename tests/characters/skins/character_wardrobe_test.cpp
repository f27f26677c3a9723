/*
 * Compares the skin catalogue with the cars that wear it, reading the expected sets and anchors
 * from the content instead of from a fixed list. The first test checks that a character has its
 * sets under the right ids and unlock types. The second puts each set on a real car, on both sides
 * of the pitch, and looks at the parts that end up on its anchors. A character added to the
 * catalogue is therefore covered without a change here.
 */
#include <string>
#include <vector>

#include "characters/skins/skin_manager.h"
#include "characters/skins/skin_set.h"
#include "core/data/catalogue_entries.h"
#include "core/data/static_data_objects.h"
#include "engine/assets/assets.h"
#include "engine/render/components/sprite_renderer.h"
#include "match/car/car_stage.h"
#include "match/car/reads_unmirrored.h"

namespace kelto {
namespace {

using testing::CarStage;

/// The catalogue's sets of one character and the anchors its groups cover, read from the content itself.
struct Wardrobe {
    std::vector<const SkinSet*> sets;
    std::vector<std::pair<SkinGroups, std::string>> anchors;
};

// Goes through all the skin data once and sorts it by type, as a failed dynamic_cast gives null. A
// character without a SkinGroup of its own keeps the default groups. If there were several, the
// last one read would count.
Wardrobe WardrobeOf(CarID character) {
    Wardrobe wardrobe;
    // The fallback that groups points to at first. It has to live until the anchors have been
    // copied out at the end of the function.
    const SkinGroup plain;
    const SkinGroup* groups = &plain;
    for (const std::string& name : Assets::DataIn("Skins")) {
        const DataAsset* asset = Assets::LoadData(name);
        if (const auto* set = dynamic_cast<const SkinSet*>(asset); set && set->character == character)
            wardrobe.sets.push_back(set);
        if (const auto* own = dynamic_cast<const SkinGroup*>(asset); own && own->character == character) groups = own;
    }
    // Flattens the groups into pairs of group and anchor key, so that a group with two keys gives
    // two anchors to check.
    for (const auto& type : groups->skinGroupTypes)
        for (const std::string& key : type.partKeys) wardrobe.anchors.emplace_back(type.groupType, key);
    return wardrobe;
}

/// The livery a set is drawn in, as the last word of its sprites' names.
std::string LiveryOf(const SkinSet& set) {
    // Red has to be tested first, because "UpgradedRed" also starts with "Upgraded".
    // UpgradedRedformulaSkin gives _red and UpgradedformulaSkin gives _blue; an id with none of
    // these prefixes counts as _night.
    if (set.id.starts_with("Red") || set.id.starts_with("UpgradedRed")) return "_red";
    if (set.id.starts_with("Default") || set.id.starts_with("Upgraded")) return "_blue";
    return "_night";
}

using Dressing = CarStage;

// Four of the five sets have fixed ids made from the character's name: two free from the start and
// two unlocked by an achievement. The fifth is the one for sale, which is found by its unlock type
// because its full id is not fixed.
TEST_F(Dressing, EveryCharacterOfTheCatalogueHasItsFiveSets) {
    StaticDataObjects::LoadCarData();
    ASSERT_FALSE(StaticDataObjects::Cars.empty());
    for (const CatalogueCar* entry : StaticDataObjects::Cars) {
        const auto character = static_cast<CarID>(entry->CarId());
        const std::string name = CharacterName(character);
        const Wardrobe wardrobe = WardrobeOf(character);
        struct Expected {
            std::string id;
            SkinUnlockType unlock;
        };
        const std::vector<Expected> expected{{"Default" + name + "Skin", SkinUnlockType::None},
                                             {"Red" + name + "Skin", SkinUnlockType::None},
                                             {"Upgraded" + name + "Skin", SkinUnlockType::Achievement},
                                             {"UpgradedRed" + name + "Skin", SkinUnlockType::Achievement}};
        for (const auto& [id, unlock] : expected) {
            const SkinSet* set = skins->FindSet(id);
            ASSERT_NE(set, nullptr) << id;
            EXPECT_EQ(set->character, character) << id;
            EXPECT_EQ(set->UnlockType(), unlock) << id;
        }
        int forSale = 0;
        for (const SkinSet* set : wardrobe.sets)
            if (set->UnlockType() == SkinUnlockType::DirectPurchase) {
                ++forSale;
                EXPECT_NE(set->id.find("Skin"), std::string::npos) << set->id;
                EXPECT_NE(set->id.find(name), std::string::npos) << set->id;
            }
        // At least one is asked for, so further sets for sale can be added without breaking the
        // test.
        EXPECT_GE(forSale, 1) << name << " has a set to buy";
    }
}

// Runs through every catalogue car, its sets and both sides, with a new car for each combination
// so that no part of an earlier outfit can fill an anchor.
TEST_F(Dressing, EverySetFillsEveryAnchorOfItsGroupsOnEitherSide) {
    StaticDataObjects::LoadCarData();
    for (const CatalogueCar* entry : StaticDataObjects::Cars) {
        const auto character = static_cast<CarID>(entry->CarId());
        const Wardrobe wardrobe = WardrobeOf(character);
        for (const SkinSet* set : wardrobe.sets)
            for (int player : {1, 2}) {
                const std::string what = set->id + " on side " + std::to_string(player);
                CarBehavior& car = Place(entry->CarId(), player, 0, true);
                auto& anchors = *car.Get<CarSkinAnchors>();
                skins->LoadOutfit(skins->GetOutfitBySkinID(set->id, character, player == 1), anchors);
                Run(0.02f);  // the parts taken off go at the end of the frame
                const auto byName = anchors.GetAnchorsAsDictionary();
                for (const auto& [group, key] : wardrobe.anchors) {
                    auto anchor = byName.find(key);
                    // Must stop the test here, since the end iterator is dereferenced below if the
                    // anchor is missing.
                    ASSERT_NE(anchor, byName.end()) << what << ": the car has no anchor " << key;
                    int worn = 0;
                    // PartsOf gives the parts of the whole group, so those hanging on this anchor
                    // are counted apart. Otherwise a part on one anchor would hide an empty one in
                    // the same group.
                    for (SceneObject* part : anchors.PartsOf(group))
                        if (part->Parent() == anchor->second.Get()) ++worn;
                    EXPECT_GT(worn, 0) << what << ": nothing at " << key;
                }
                // All of the look is the set's own livery, and it faces the car's way at every depth; only a
                // race number is the same on every livery and reads as drawn on either side.
                const auto renderers = car.Owner().GetAllInChildren<SpriteRenderer>();
                EXPECT_FALSE(renderers.empty()) << what;
                for (auto* renderer : renderers) {
                    if (renderer->Owner().Has<ReadsUnmirrored>()) {
                        // The car of side 2 is mirrored by a negative x scale. A race number has
                        // to cancel that to stay readable, so its overall scale is positive on
                        // both sides.
                        EXPECT_GT(renderer->Owner().LossyScale().x, 0) << what << " " << renderer->Owner().Path();
                        continue;
                    }
                    EXPECT_TRUE(renderer->sprite.name.ends_with(LiveryOf(*set)))
                        << what << ": " << renderer->sprite.name;
                    // Compares two truth values: on side 2 the scale must be negative, on side 1
                    // it must not be.
                    EXPECT_EQ(renderer->Owner().LossyScale().x < 0, player == 2) << what << " " << renderer->Owner().Path();
                }
                SceneObject::Destroy(car.Owner());
                // The list holds plain pointers to cars, so it is emptied along with the destroyed
                // car. The short run then lets the object go before the next one is placed.
                match.cars.clear();
                Run(0.02f);
            }
    }
}

}  // namespace
}  // namespace kelto

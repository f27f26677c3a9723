/*
 * Dresses cars on a test stage and checks the result by sprite name, since a blue or red body or
 * head tells which set was really drawn. Other tests need no car: they lend the skin manager a
 * local profile and compare the working outfit, the saved record and the owned parts, or check how
 * outfits are compared and named.
 */
#include "characters/skins/skin_manager.h"

#include "engine/render/components/sprite_renderer.h"
#include "match/car/car_stage.h"
#include "match/car/tyre_behaviour.h"
#include "save/player_data_object.h"

namespace kelto {
namespace {

using testing::CarStage;

/// The sprites drawn at and below an object, by name.
std::vector<std::string> SpritesOf(const SceneObject& object) {
    std::vector<std::string> names;
    for (auto* renderer : object.GetAllInChildren<SpriteRenderer>()) names.push_back(renderer->sprite.name);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

using Skins = CarStage;

TEST_F(Skins, EveryCarIsDressedInItsSidesColourAndFacesItsWay) {
    struct Case {
        int id;
        const char* name;
    };
    for (auto [id, name] : {Case{5, "formula"}, Case{3, "monster"}, Case{6, "tank"}}) {
        for (int player : {1, 2}) {
            CarBehavior& car = Place(id, player, player == 1 ? -100 : 100);
            const std::string team = player == 1 ? "blue" : "red";
            const auto sprites = SpritesOf(car.Owner());
            EXPECT_TRUE(Has(sprites, std::string("cars/") + name + "/body_" + team)) << name << " " << player;
            EXPECT_TRUE(Has(sprites, std::string("cars/") + name + "/head_" + team)) << name << " " << player;
            EXPECT_EQ(car.Tyres().size(), 2u) << name;
            for (auto* tyre : car.Tyres()) EXPECT_EQ(SpritesOf(tyre->Owner()).size(), 1u) << name << " wheel";
            // Every part of the look faces the car's way, whatever depth it sits at.
            for (auto* renderer : car.Owner().GetAllInChildren<SpriteRenderer>())
                EXPECT_EQ(renderer->Owner().LossyScale().x < 0, player == 2) << renderer->Owner().Path();
            // The helmet's x offset from the body. For the formula it is negative only for player
            // two; for the tank, id 6, only for player one. The monster, id 3, is left out of this
            // check.
            const float headSide = car.Helmet()->Position().x - car.Body()->Position().x;
            if (id != 3) {
                EXPECT_EQ(headSide < 0, id == 6 ? player == 1 : player == 2) << name << " head";
            }
        }
        // The next car starts on a fresh stage: the world is emptied, the fixture set up again and
        // the list of cars cleared, so nothing of this case reaches the next.
        World::Clear();
        SetUp();
        match.cars.clear();
    }
}

TEST_F(Skins, DressingAgainLeavesOnlyTheNewOutfitAndNoneLeavesAGroupBare) {
    CarBehavior& car = Place(5, 1, 0);
    auto& anchors = *car.Get<CarSkinAnchors>();
    KeltoCustomOutfit outfit = skins->GetDefaultOutfit(CarID::formula, false);
    // The car was placed as player one and wears blue. The new outfit is player two's red default
    // without a helmet, so a blue sprite or any head found later would be left over from the first
    // dressing.
    outfit.SkinsetGroupToSkinsetID->Set(SkinGroups::Helmet, std::string("None"));
    skins->LoadOutfit(outfit, anchors);
    Run(0.05f);
    const auto sprites = SpritesOf(car.Owner());
    EXPECT_TRUE(Has(sprites, "cars/formula/body_red"));
    EXPECT_FALSE(Has(sprites, "cars/formula/body_blue"));
    EXPECT_FALSE(Has(sprites, "cars/formula/head_blue"));
    EXPECT_FALSE(Has(sprites, "cars/formula/head_red"));
    EXPECT_TRUE(anchors.PartsOf(SkinGroups::Helmet).empty());
}

TEST_F(Skins, ASetGoneFromTheCatalogueDressesInThePlayerOneDefault) {
    CarBehavior& car = Place(5, 2, 0, true);
    KeltoCustomOutfit outfit = skins->GetDefaultOutfit(CarID::formula, false);
    // The helmet entry still names a known red set, so only the car entry falls back. The fallback
    // is player one's blue body although the outfit is player two's.
    outfit.SkinsetGroupToSkinsetID->Set(SkinGroups::Car, std::string("RetiredformulaSkin"));
    skins->LoadOutfit(outfit, *car.Get<CarSkinAnchors>());
    Run(0.05f);
    const auto sprites = SpritesOf(car.Owner());
    EXPECT_TRUE(Has(sprites, "cars/formula/body_blue"));
    EXPECT_TRUE(Has(sprites, "cars/formula/head_red"));
}

TEST(SkinOutfits, ASavedOutfitIsMadeOnceAndHandedOutAsACopy) {
    PlayerDataObject profile;
    // The manager works on this local from here on, so the test takes it back with nullptr before
    // the profile is destroyed.
    SkinManager::UseProfile(&profile);
    SceneObject& object = SceneObject::Create("Skins");
    Assets::SetContentFolder("content");
    auto& skins = object.Add<SkinManager>();
    skins.LoadAllSkins();
    EXPECT_TRUE(skins.HasSkinPart("DefaultformulaSkin", SkinGroups::Car)) << "free sets are owned";
    EXPECT_FALSE(skins.HasSkinPart("UpgradedformulaSkin", SkinGroups::Car));
    KeltoCustomOutfit first = skins.GetCustomOufit(CarID::tank, false);
    EXPECT_EQ(**first.SkinsetGroupToSkinsetID->Find(SkinGroups::Effects), "RedtankSkin");
    EXPECT_FALSE(first.id.has_value());
    first.SkinsetGroupToSkinsetID->Set(SkinGroups::Car, std::string("DefaulttankSkin"));
    // Fetching again still gives the red set, so editing a returned outfit does not save it.
    EXPECT_EQ(**skins.GetCustomOufit(CarID::tank, false).SkinsetGroupToSkinsetID->Find(SkinGroups::Car), "RedtankSkin");
    EXPECT_TRUE(profile.CustomOutfits->ContainsKey("tankP2"));
    SkinManager::UseProfile(nullptr);
    World::Clear();
}

TEST(SkinOutfits, AnOwnedSetIsSavedToTheOutfitAndAnUnownedOneOnlyTriedOn) {
    PlayerDataObject profile;
    SkinManager::UseProfile(&profile);
    Assets::SetContentFolder("content");
    auto& skins = SceneObject::Create("Skins").Add<SkinManager>();
    skins.LoadAllSkins();
    KeltoCustomOutfit working = skins.GetCustomOufit(CarID::formula, true);
    // False means the set is not owned, yet it is still written into the working outfit; the saved
    // record keeps the default.
    EXPECT_FALSE(skins.UpdateOutfit(working, SkinGroups::Car, "UpgradedformulaSkin", true));
    EXPECT_EQ(**working.SkinsetGroupToSkinsetID->Find(SkinGroups::Car), "UpgradedformulaSkin");
    EXPECT_EQ(skins.GetCharacterSkinId(SkinGroups::Car, CarID::formula, true), "DefaultformulaSkin");
    // Only the named group reaches the saved record. The working outfit still holds the unowned
    // Upgraded car set here, and saving it whole would put that set on too.
    EXPECT_TRUE(skins.UpdateOutfit(working, SkinGroups::Helmet, "RedformulaSkin", true));
    EXPECT_EQ(skins.GetCharacterSkinId(SkinGroups::Helmet, CarID::formula, true), "RedformulaSkin");
    EXPECT_EQ(skins.GetCharacterSkinId(SkinGroups::Car, CarID::formula, true), "DefaultformulaSkin")
        << "the body only tried on is not worn for free";
    EXPECT_EQ(skins.GetCharacterSkinId(SkinGroups::Helmet, CarID::tank, true), "") << "no record is made";
    skins.UnlockAllSkins();
    EXPECT_TRUE(skins.HasSkinPart("UpgradedformulaSkin", SkinGroups::Car));
    SkinManager::UseProfile(nullptr);
    World::Clear();
}

TEST(SkinOutfits, AnOutfitIsTheSameAsOneThatHoldsAllItsGroups) {
    SkinManager skins;
    KeltoCustomOutfit two = skins.GetDefaultOutfit(CarID::tank, true);
    two.SkinsetGroupToSkinsetID->Remove(SkinGroups::Effects);
    const KeltoCustomOutfit three = skins.GetDefaultOutfit(CarID::tank, true);
    // The comparison asks whether the second outfit has what the first one holds. Without its
    // effects, two still matches three, but three's effects entry has no partner in two.
    EXPECT_TRUE(SkinManager::OutfitIsSame(two, three));
    EXPECT_FALSE(SkinManager::OutfitIsSame(three, two));
}

TEST(SkinOutfits, ThreeSetNamesTakeTheCharactersSuffixOnlyWhenTheHelmetLacksIt) {
    SceneObject& object = SceneObject::Create("Skins");
    auto& skins = object.Add<SkinManager>();
    auto entry = [](const KeltoCustomOutfit& outfit, SkinGroups group) {
        return **outfit.SkinsetGroupToSkinsetID->Find(group);
    };
    // The helmet name decides for all three. Red lacks the suffix, so each name gets formulaSkin
    // added, even UpgradedformulaSkin, which then carries it twice.
    KeltoCustomOutfit bare = skins.GetCustomOufit(CarID::formula, "Red", "Default", "UpgradedformulaSkin");
    EXPECT_EQ(entry(bare, SkinGroups::Helmet), "RedformulaSkin");
    EXPECT_EQ(entry(bare, SkinGroups::Car), "DefaultformulaSkin");
    EXPECT_EQ(entry(bare, SkinGroups::Effects), "UpgradedformulaSkinformulaSkin");
    // This helmet already has the suffix, so nothing is added and the car entry stays the plain
    // Default.
    KeltoCustomOutfit full = skins.GetCustomOufit(CarID::formula, "RedformulaSkin", "Default", "Red");
    EXPECT_EQ(entry(full, SkinGroups::Car), "Default");
    World::Clear();
}

}  // namespace
}  // namespace kelto

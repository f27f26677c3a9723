/*
 * Takes profiles of older versions through ApplySaveDataVersionFixes() and checks which steps ran
 * and what they left behind. Upgrade puts the version into a blank profile, the test adds the
 * fields a step depends on, and Run() applies the steps and returns the profile. No file is loaded
 * or written for this. The last test covers the version comparison that decides which steps are
 * due.
 */
#include <gtest/gtest.h>

#include "core/current_bundle_version.h"
#include "core/game_phase.h"
#include "save/car_catalogue_view.h"
#include "save/save_life_cycle.h"
#include "save/save_versions.h"

namespace kelto {
namespace {

class TwoCars : public CarCatalogueView {
public:
    int CarCount() const override { return 2; }
    std::string LocalizationKey(int) const override { return {}; }
    MaxLevels MaxLevelsOf(int) const override { return {10, 10, 10}; }
};

// A profile as read from a file of the given version: made blank, as the reader makes it.
struct Upgrade {
    explicit Upgrade(const char* version, int draw = 50)
        : save("", {&cars, [] { return 0.0; }, [draw](int, int) { return draw; }}) {
        // A null version leaves saveVersion unset, as in a file that has none.
        if (version) save.PlayerData.saveVersion = version;
    }
    PlayerDataObject& Run() {
        save.ApplySaveDataVersionFixes();
        return save.PlayerData;
    }
    // Must stay declared before save, whose construction takes its address; members are
    // initialised in the order of declaration.
    TwoCars cars;
    SaveLifeCycle save;
};

bool HasNotice(const PlayerDataObject& p) {
    return p.pendingNotices && !p.pendingNotices->empty() && p.pendingNotices->back() == String("new_season_started");
}

TEST(VersionUpgrades, StepsRunByNumericVersionAndStampTheAppVersion) {
    struct Case {
        const char* version;
        bool ranNineteen;  // "1.9.0" sets currentLanguage -1
        bool ranTenth;     // "1.10.0" is the only step to touch the upgrade preview
        bool notice;
    };
    // By number 1.9.5 is past 1.9.0 but older than 1.10.0, so just the later of those steps runs;
    // compared as text it would come after both. The notice does not depend on age alone: 2.99.0
    // gets it and 2.19.0 does not.
    const Case cases[] = {
        {"1.9.5", false, true, true},   {"1.2", true, true, true},       {"2.17.0", false, false, true},
        {"2.99.0", false, false, true}, {"2.19.0", false, false, false},
    };
    for (const Case& c : cases) {
        Upgrade upgrade(c.version);
        // Both fields start from values that the steps change, so an untouched value proves that a
        // step did not run.
        upgrade.save.PlayerData.ClickedOnUpgradePreview = true;
        upgrade.save.PlayerData.currentLanguage = 7;
        PlayerDataObject& p = upgrade.Run();
        EXPECT_EQ(p.currentLanguage == -1, c.ranNineteen) << c.version;
        EXPECT_EQ(!p.ClickedOnUpgradePreview, c.ranTenth) << c.version;
        EXPECT_EQ(HasNotice(p), c.notice) << c.version;
        EXPECT_EQ(p.saveVersion, String(std::string(CurrentBundleVersion::version)));
        EXPECT_TRUE(upgrade.save.saveGameCalled);
    }
}

TEST(VersionUpgrades, AProfileWithoutVersionRunsEveryStepOnWhatTheFileLacked) {
    // An unset version counts as older than any given one. The draw of 96 leads to ad network 2.
    Upgrade upgrade(nullptr, 96);
    PlayerDataObject& p = upgrade.Run();
    EXPECT_EQ(p.adNetworkId, 2);
    EXPECT_TRUE(HasNotice(p));
    ASSERT_TRUE(p.statistics);  // created before the steps use it
    // Sizes come from TwoCars: one points entry per car, and two outfits per car, for P1 and P2,
    // make 4.
    EXPECT_EQ(p.characterUpgradePoints->Count(), 2u);
    EXPECT_EQ(p.openLevelIds->Elements(), (std::vector<int32_t>{113, 116, 121, 128, 129, 132, 135}));
    EXPECT_EQ(p.CustomOutfits->Count(), 4u);
    EXPECT_TRUE(p.KeltoStatistics && p.KeltoStatistics->BoostersGained);
    EXPECT_TRUE(p.CompletedTutorials && p.FlagVariables && p.StringVariables && p.IntVariables);
    EXPECT_EQ(p.gamePhase, GamePhase::VersusOffered);  // the first-time flow restarts
}

TEST(VersionUpgrades, OnboardingPhaseFollowsTheFirstTimeFlow) {
    struct Case {
        int phase;
        bool flowDone;
        int expectedPhase;
        bool bobbleheadSeeded;
    };
    // The finished flag outweighs the stored phase: UnlockANode goes back to VersusOffered while
    // the flow is open, but on to FlowDone once it is done. Only the restarted flow gets its
    // bobblehead messages filled in.
    for (const Case& c : {Case{GamePhase::ModesOnly, false, GamePhase::FlowDone, false},
                          Case{GamePhase::UnlockANode, false, GamePhase::VersusOffered, true},
                          Case{GamePhase::UnlockANode, true, GamePhase::FlowDone, false}}) {
        Upgrade upgrade("2.0.0");
        upgrade.save.PlayerData.gamePhase = c.phase;
        upgrade.save.PlayerData.FirstTimeFlowDone = c.flowDone;
        PlayerDataObject& p = upgrade.Run();
        EXPECT_EQ(p.gamePhase, c.expectedPhase) << c.phase;
        EXPECT_EQ(p.ShownBobbleheadMessages.has_value(), c.bobbleheadSeeded) << c.phase;
    }
}

TEST(VersionUpgrades, UpgradedCarsUnlockTheirPartsAndReplaceStoredOutfits) {
    Upgrade upgrade("2.3.0");
    PlayerDataObject& p = upgrade.save.PlayerData;
    p.handlingLevels.emplace();
    p.handlingLevels->Add(1, 5);  // half of 10: enough
    p.massLevels.emplace();
    // One short of half of 10, so the part tied to mass stays at its default while handling opens
    // the Effects part.
    p.massLevels->Add(1, 4);
    p.CustomOutfits.emplace();
    p.CustomOutfits->Add("sportscarP1", Box<KeltoCustomOutfit>(KeltoCustomOutfit()));
    upgrade.Run();
    // Fetched only after Run(), because the step replaces the stored outfits and an earlier
    // reference would not show the new one.
    const auto& outfit = *p.CustomOutfits->At("sportscarP1");
    EXPECT_EQ(outfit.SkinsetGroupToSkinsetID->At(SkinGroups::Effects), String("UpgradedsportscarSkin"));
    EXPECT_EQ(outfit.SkinsetGroupToSkinsetID->At(SkinGroups::Car), String("DefaultsportscarSkin"));
    EXPECT_TRUE(p.UnlockedParts->Contains("UpgradedRedsportscarSkinEffects"));
    EXPECT_FALSE(p.UnlockedParts->Contains("UpgradedsportscarSkinCar"));
}

// The draws sit on both sides of each limit: 90 still gives network 1, 91 and 95 give 3, and 96
// gives 2.
TEST(VersionUpgrades, AdNetworkDraw) {
    for (auto [draw, network] : {std::pair{90, 1}, std::pair{91, 3}, std::pair{95, 3}, std::pair{96, 2}}) {
        Upgrade upgrade("1.0.0", draw);
        EXPECT_EQ(upgrade.Run().adNetworkId, network) << draw;
    }
}

TEST(SaveVersions, CompareAndValidate) {
    // Missing parts count as zero, and parts compare as numbers: 2 is below 10, 19 above 9. A part
    // that is no number gives no result instead of an order.
    EXPECT_EQ(SaveVersions::CompareVersion("2.0", "2.0.0"), 0);
    EXPECT_EQ(SaveVersions::CompareVersion("1.2", "1.10"), -1);
    EXPECT_EQ(SaveVersions::CompareVersion("2.19.0", "2.9.9"), 1);
    EXPECT_EQ(SaveVersions::CompareVersion("2.a.0", "2.0.0"), std::nullopt);
    EXPECT_TRUE(SaveVersions::VersionIsOlderThan(std::nullopt, "1.0"));
    EXPECT_FALSE(SaveVersions::VersionIsOlderThan("1.0", std::nullopt));
    EXPECT_TRUE(SaveVersions::VersionIsOlderThan("1.2", "1.10"));
    EXPECT_TRUE(SaveVersions::IsVersionStringValid("2.19.0"));
    EXPECT_FALSE(SaveVersions::IsVersionStringValid("2.19.0.1"));
    EXPECT_FALSE(SaveVersions::IsVersionStringValid(""));
    // Comparable is looser than valid: a fourth part, even one that is no number, rules out the
    // second but not the first.
    EXPECT_TRUE(SaveVersions::IsComparable("2.19.0.x"));
    EXPECT_FALSE(SaveVersions::IsComparable(""));
}

}  // namespace
}  // namespace kelto

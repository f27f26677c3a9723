/*
 * Runs the save life cycle against real files in a temporary folder and judges it by the files
 * left there and the profile loaded. Start() loads the profile and then starts the writer; after
 * that Tick() moves the writer's time on, SaveGame() only requests a write and SaveGameNow()
 * writes at once. Game time and the random draw come from fixture fields, so nothing waits for a
 * real clock or depends on chance. Several starts on one folder stand for successive runs of the
 * game, which is how backups and files set aside are checked.
 */
#include "save/save_life_cycle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/current_bundle_version.h"
#include "engine/base/build_flags.h"
#include "save/car_catalogue_view.h"
#include "save/korvo_binary_formatter.h"
#include "support/late_game_profile.h"

namespace kelto {
namespace {

namespace fs = std::filesystem;

// Its car count fixes the sizes expected of a new profile further down, such as 14 upgrade point
// entries.
class FourteenCars : public CarCatalogueView {
public:
    int CarCount() const override { return 14; }
    std::string LocalizationKey(int carId) const override { return "car_" + std::to_string(carId); }
    MaxLevels MaxLevelsOf(int) const override { return {10, 10, 10}; }
};

class SaveLifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("kelto-save-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that ended before TearDown may have left under the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    SaveLifeCycle Start() {
        // The callbacks capture the fixture, not the local object, so they stay valid when the
        // result is returned, and a test can change gameTime or draw afterwards. The life cycle
        // also holds on to the fixture's cars and must not outlive the fixture.
        SaveLifeCycle save(folder, {&cars, [this] { return gameTime; }, [this](int, int) { return draw; }});
        save.LoadGame();
        save.StartWriter();
        return save;
    }
    // Binary mode keeps the bytes exact for comparison; a missing file gives an empty string.
    std::string FileText(const char* name) {
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    void WriteFile(const char* name, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a following Start() reads it.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    FourteenCars cars;
    fs::path folder;
    double gameTime = 0;
    int draw = 50;
};

TEST_F(SaveLifeCycleTest, FirstStartMakesANewProfileAndWritesItTwoSecondsLater) {
    SaveLifeCycle save = Start();
    EXPECT_TRUE(save.FirstRun);
    EXPECT_EQ(save.PlayerData.sessionNumber, 1);
    // 1.9 seconds stay short of the two-second check; 0.2 more make 2.1 and pass it. No SaveGame()
    // is needed, as the start itself leaves a save pending.
    save.Tick(1.9);
    EXPECT_FALSE(fs::exists(folder / "gamedatau"));
    save.Tick(0.2);
    EXPECT_EQ(Files(), std::vector<std::string>{"gamedatau"});
    EXPECT_FALSE(save.saveGameCalled);
}

// The backup is taken during the start, before that run writes anything, so it equals the first
// run's file byte for byte. The third start finds backup1 present and leaves it, while gamedatau
// moves on, with a higher session number for one.
TEST_F(SaveLifeCycleTest, SecondStartBacksUpTheFileAsFoundAndLaterStartsLeaveTheBackup) {
    Start().SaveGameNow();
    std::string first = FileText("gamedatau");
    SaveLifeCycle second = Start();
    EXPECT_FALSE(second.FirstRun);
    EXPECT_EQ(second.PlayerData.sessionNumber, 2);
    EXPECT_EQ(FileText("backup1"), first);
    second.SaveGameNow();
    Start().SaveGameNow();
    EXPECT_EQ(FileText("backup1"), first);
    EXPECT_NE(FileText("gamedatau"), first);
}

TEST_F(SaveLifeCycleTest, RequestsBetweenTwoChecksGiveOneWriteAndPlayTimeCountsGameTime) {
    SaveLifeCycle save = Start();
    // Gets the start's own pending save out of the way, so that what is written later comes from
    // the requests below.
    save.Tick(2);
    // With the file removed, its return proves a write and its absence proves that none took
    // place.
    fs::remove(folder / "gamedatau");
    for (int i = 0; i < 5; ++i) save.SaveGame();
    gameTime = 1800;  // half an hour of running game
    save.Tick(0.5);
    EXPECT_TRUE(fs::exists(folder / "gamedatau"));
    fs::remove(folder / "gamedatau");
    save.Tick(0.5);
    EXPECT_FALSE(fs::exists(folder / "gamedatau"));
    // Play time follows the game clock and not the ticks: 1800 seconds are 0.5 hours, though the
    // ticks add up to only 3 seconds.
    EXPECT_FLOAT_EQ(save.PlayerData.statistics->totalPlayTimeHours, 0.5f);
}

TEST_F(SaveLifeCycleTest, QuittingAndPausingWriteAPendingSave) {
    {
        SaveLifeCycle save = Start();
        save.PlayerData.tickets = 41;
        // No SaveGame() came before this; the save left pending by the start is what carries the
        // 41 tickets to disk.
        save.OnApplicationQuit();
    }
    EXPECT_EQ(Start().PlayerData.tickets, 41);
    SaveLifeCycle save = Start();
    // Uses up the save pending from the start; otherwise the pause below would have something to
    // write.
    save.SaveGameNow();
    save.PlayerData.tickets = 42;
    save.OnApplicationPause(true);  // nothing was pending: the pause writes nothing
    std::string file = FileText("gamedatau");
    auto written = KorvoBinaryFormatter().Deserialize({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    EXPECT_EQ(written.value->tickets, 41);
    save.SaveGame();
    save.OnApplicationPause(true);
    EXPECT_EQ(Start().PlayerData.tickets, 42);
}

TEST_F(SaveLifeCycleTest, AFailedWriteIsLoggedAndTheWriterGoesOn) {
    SaveLifeCycle save = Start();
    // The inner folder makes this one non-empty, so a plain remove cannot clear it either;
    // remove_all is needed below.
    fs::create_directories(folder / "gamedatau" / "in-the-way");  // a folder where the file belongs
    save.SaveGame();
    EXPECT_FALSE(save.SaveGameNow());
    // The failed write used up its request, so the test has to ask again once the way is free.
    EXPECT_FALSE(save.saveGameCalled);
    fs::remove_all(folder / "gamedatau");
    save.SaveGame();
    EXPECT_TRUE(save.SaveGameNow());
}

// Four kinds of bad file, each with and without a backup, give eight rounds. In all of them the
// bad bytes are kept under a new name. With a backup the 9 tickets come back and it is no first
// run; without one a new profile starts at 0 tickets.
TEST_F(SaveLifeCycleTest, AnUnreadableFileIsSetAsideAndTheBackupOrANewProfileTakesOver) {
    PlayerDataObject older = testing::LateGameProfile();
    older.tickets = 9;
    std::string good = KorvoBinaryFormatter::Serialize(older);
    struct Case {
        const char* what;
        std::string file;
    };
    // The formatter itself writes this stream, so the file is refused for its version text and not
    // for broken bytes.
    PlayerDataObject badVersion = older;
    badVersion.saveVersion = "2.x.0";
    // The garbage text is given an explicit length because a zero byte inside it would otherwise
    // end the string early.
    const Case cases[] = {
        {"empty", ""},
        {"cut", good.substr(0, good.size() / 2)},
        {"garbage", std::string("\x7f\x00\xffKELTO not a profile \x01\x02", 26) + std::string(500, '\xa5')},
        {"a version that does not parse", KorvoBinaryFormatter::Serialize(badVersion)},
    };
    for (const Case& c : cases) {
        for (bool withBackup : {true, false}) {
            // A fresh folder for each round keeps the number at the end of the set-aside name at
            // 1.
            fs::remove_all(folder);
            fs::create_directories(folder);
            WriteFile("gamedatau", c.file);
            if (withBackup) WriteFile("backup1", good);
            SaveLifeCycle save = Start();
            EXPECT_EQ(save.PlayerData.tickets, withBackup ? 9 : 0) << c.what;
            EXPECT_EQ(save.FirstRun, !withBackup) << c.what;
            EXPECT_EQ(FileText("gamedatau.unreadable-1"), c.file) << c.what;
            if (withBackup) {
                EXPECT_EQ(FileText("backup1"), good) << c.what;
            } else {
                EXPECT_FALSE(fs::exists(folder / "backup1")) << c.what;
            }
        }
    }
}

TEST_F(SaveLifeCycleTest, ASaveSetAsideAndNotWrittenAgainLeavesTheBackupToGoOnFrom) {
    PlayerDataObject older = testing::LateGameProfile();
    older.tickets = 9;
    const std::string good = KorvoBinaryFormatter::Serialize(older);
    WriteFile("gamedatau", "");
    WriteFile("backup1", good);
    {
        SaveLifeCycle save = Start();  // the empty file is set aside; the folder takes no write in this run
        ASSERT_EQ(save.PlayerData.tickets, 9);
        // Withdraws the pending save, so this run ends without a gamedatau and only the backup
        // holds the profile.
        save.saveGameCalled = false;
    }
    ASSERT_FALSE(fs::exists(folder / "gamedatau"));
    // Run 0 finds no gamedatau and must go on from the backup instead of counting as a first
    // start; run 1 reads the file that run 0 wrote.
    for (int run = 0; run < 2; ++run) {
        SaveLifeCycle save = Start();
        EXPECT_EQ(save.PlayerData.tickets, 9) << run;
        EXPECT_FALSE(save.FirstRun) << run;
        save.SaveGameNow();
        EXPECT_EQ(FileText("backup1"), good) << "the backup is never replaced by a later profile";
    }
}

TEST_F(SaveLifeCycleTest, AFileWithACutCollectionLoadsButIsKeptAndNotBackedUp) {
    PlayerDataObject profile = testing::LateGameProfile();
    std::string stream = KorvoBinaryFormatter::Serialize(profile);
    // Rename the first "values" member of a dictionary, so that dictionary loses its values.
    auto at = stream.find("values");
    // Changing one letter leaves the stream's length as it was, so only the member's name no
    // longer matches.
    stream[at] = 'w';
    WriteFile("gamedatau", stream);
    SaveLifeCycle save = Start();
    EXPECT_FALSE(save.FirstRun);
    EXPECT_EQ(save.PlayerData.tickets, profile.tickets);
    EXPECT_EQ(FileText("gamedatau.cut-1"), stream);
    // A profile with a lost collection must not become the backup, since later starts would leave
    // it in place.
    EXPECT_FALSE(fs::exists(folder / "backup1"));
}

TEST_F(SaveLifeCycleTest, NewProfileStartsThePlayerOff) {
    // Has to be set before Start(), because the new profile is made while loading.
    SetDebugBuild(false);
    SaveLifeCycle save = Start();
    const PlayerDataObject& p = save.PlayerData;
    EXPECT_EQ(p.coins(), 200);
    EXPECT_EQ(p.openCarIds->Elements(), std::vector<int32_t>{5});
    EXPECT_EQ(p.openLevelIds->Elements(), (std::vector<int32_t>{51, 95, 113, 116, 121, 128, 129, 132, 135}));
    EXPECT_EQ(p.characterUpgradePoints->Count(), 14u);
    EXPECT_EQ(p.characterUpgradePoints->At(13), 0);
    EXPECT_EQ(p.MaxTickets, 10);
    EXPECT_EQ(p.maxEnergy, 100);
    EXPECT_EQ(p.tournamentRound, 1);
    EXPECT_EQ(p.AIDifficultyTournament, 2000);
    EXPECT_EQ(p.currentLanguage, -1);
    // Sizes follow the 14 cars: 84 parts are 6 per car, and 28 outfits are one per car for P1 and
    // P2.
    EXPECT_EQ(p.UnlockedParts->Count(), 84u);
    EXPECT_EQ(p.UnlockedParts->Elements().front(), "Defaultmotocross2SkinHelmet");
    EXPECT_EQ(p.CustomOutfits->Count(), 28u);
    // The key does not use the catalogue's name, which would be of the form car_0. First and last
    // entry are checked because the dictionary keeps the order of adding.
    EXPECT_EQ(p.CustomOutfits->begin()->first, "motocross2P1");
    EXPECT_EQ(std::prev(p.CustomOutfits->end())->first, "zenkoP2");
    EXPECT_EQ(p.CustomOutfits->At("tankP2")->SkinsetGroupToSkinsetID->At(SkinGroups::Car), String("RedtankSkin"));
    EXPECT_EQ(p.shownPopupMessages, (List<String>{{String("bowl")}}));
    EXPECT_EQ(p.ShownBobbleheadMessages->At(1), 1);
    EXPECT_EQ(p.starterPackStartDate, DateTime::FromDate(2017, 1, 1));
    EXPECT_FALSE(p.FirstTimeFlowTimes);
    EXPECT_EQ(p.saveVersion, String(std::string(CurrentBundleVersion::version)));
    EXPECT_TRUE(save.GiveNewSportMission);
}

TEST_F(SaveLifeCycleTest, NewProfileOfADebugBuildHasCoinsAndPointsToTryThingsWith) {
    SetDebugBuild(true);
    SaveLifeCycle save = Start();
    // The profile is already made, so the switch can go back before the checks, and later tests do
    // not inherit it.
    SetDebugBuild(false);
    EXPECT_EQ(save.PlayerData.coins(), 10000);
    EXPECT_EQ(save.PlayerData.characterUpgradePoints->At(0), 100);
}

}  // namespace
}  // namespace kelto

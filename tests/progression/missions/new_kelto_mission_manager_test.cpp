/*
 * Loads missions through the mission manager and checks what their rules write into the game's
 * match settings. The shipped missions are loaded by id; the other tests put their own rule list
 * into one template, make it current and run the set-up. Rules are pairs of a kind and a text
 * value, applied in list order, and settings without a rule fall back to defaults. The manager,
 * the game and its match settings are shared by repeated loads within a test, so what one mission
 * leaves behind can be seen in the next.
 */
#include "progression/missions/new_kelto_mission_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/data/kelto_mission_template.h"
#include "core/game/game_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "save/player_data_object.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

using Kind = KeltoMissionSettingType;

// Boots the game for each test and keeps one template with no rules until Load gives it some.
struct MissionSetUp : ::testing::Test {
    testing::GameBoot boot;
    GameManager* game = nullptr;
    NewKeltoMissionManager* missions = nullptr;
    KeltoMissionTemplate mission;

    void SetUp() override {
        game = &boot.ToMenu();
        missions = NewKeltoMissionManager::Instance();
        ASSERT_NE(missions, nullptr);
        mission._missionID = 900;
        mission.level = "52";
    }
    // The manager holds a pointer to this fixture's own template, so it is cleared before the
    // template is destroyed.
    void TearDown() override { missions->SetCurrentMission(nullptr); }
    MatchSettings& Match() { return game->matchSettings; }
    // The set-up takes no argument and works on the current mission, so the rules must be in the
    // template and the template made current before it runs.
    void Load(std::vector<KeltoMissionSetting> rules) {
        mission.missionSettings = std::move(rules);
        missions->SetCurrentMission(&mission);
        missions->SetupMissionParameters();
    }
};

TEST_F(MissionSetUp, EveryMissionOfTheTreesLoadsByItsIdAndAnUnknownIdChangesNothing) {
    std::set<int> ids;
    for (const KeltoMissionTemplate* found : missions->KeltoMissions) {
        ASSERT_NE(found, nullptr);
        // The second member of insert's result is false when the id was already in the set, which
        // is how a duplicate shows.
        EXPECT_TRUE(ids.insert(found->MissionID()).second) << "two missions share the id " << found->MissionID();
    }
    EXPECT_EQ(ids.size(), Assets::DataIn("Missions").size()) << "every mission file is in the list";
    const KeltoMissionTemplate* third = missions->LoadMission(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(missions->GetCurrentMission(), third);
    EXPECT_EQ(Match().level, 51);
    EXPECT_EQ(Match().p2Scale, 1.5f);
    // 7 is a marker unlike the mission's own 1.5, so a set-up run by the failed load would
    // overwrite it and be noticed.
    Match().p2Scale = 7;
    EXPECT_EQ(missions->LoadMission(12345), nullptr);
    EXPECT_EQ(missions->GetCurrentMission(), third) << "the mission loaded before stays current";
    EXPECT_EQ(Match().p2Scale, 7) << "and nothing is set up";
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST_F(MissionSetUp, AMissionWithoutRulesPlaysTheDefaults) {
    // Every setting checked below, apart from the sudden death time and the level, first gets a
    // value other than its default, so a pass means the set-up wrote it.
    Match().p1AIOn = true;
    Match().p2AIOn = false;
    Match().p1Helmet = Match().p2Helmet = -1;
    Match().ballScale = Match().p1Scale = Match().p2Scale = 3;
    Match().timer = 40;
    game->footballScore1 = game->footballScore2 = 2;
    game->matchLength = 9;
    Load({});
    EXPECT_FALSE(Match().p1AIOn);
    EXPECT_TRUE(Match().p2AIOn);
    EXPECT_EQ(game->footballScore1 + game->footballScore2, 0);
    EXPECT_EQ(Match().p1Helmet, 5);
    EXPECT_EQ(Match().p2Helmet, 5);
    EXPECT_EQ(Match().ballScale, 1);
    EXPECT_EQ(Match().p1Scale, 1);
    EXPECT_EQ(Match().p2Scale, 1);
    EXPECT_EQ(Match().timer, 0);
    EXPECT_EQ(game->matchLength, 3);
    EXPECT_EQ(Match().suddenDeathTime, 12);
    EXPECT_EQ(Match().level, 52);
}

TEST_F(MissionSetUp, TheSetUpRulesWriteTheMatchSettingsAndTheLaterOfTwoWins) {
    // The score rule appears first and last. \"5_1\" asks for 5 goals and \"2_0\" for 2, so a
    // match length of 2 shows that the list is applied in order and the last one stands.
    Load({{Kind::ScoreP1_P2, "5_1"},
          {Kind::ScaleP1_P2, "0.8_1.25"},
          {Kind::SuddenDeathAfterXSeconds, "-1"},
          {Kind::EndAfterTime_PlayerToWin, "30.5_2"},
          {Kind::CarsForP2, "12"},
          {Kind::AIDifficulty, "17"},
          {Kind::NoEnemy, ""},
          {Kind::ScoreP1_P2, "2_0"}});
    EXPECT_EQ(game->matchLength, 2);
    EXPECT_FALSE(game->foundFlawless);
    EXPECT_EQ(Match().p1Scale, 0.8f);
    EXPECT_EQ(Match().p2Scale, 1.25f);
    EXPECT_EQ(Match().suddenDeathTime, -1);
    EXPECT_EQ(Match().timer, 30.5f);
    EXPECT_EQ(Match().p2Car, 12) << "set, though no opponent will be loaded";
    EXPECT_EQ(game->PlayerData().AIDifficultyChallenges, 17);
}

TEST_F(MissionSetUp, ACarListDrawsOneOfItsIdsSplitByCommasOrElseByUnderscores) {
    for (auto [list, allowed] : {std::pair<std::string, std::set<int>>{"3,7,9", {3, 7, 9}},
                                 {"4_6", {4, 6}},
                                 {"12", {12}}}) {
        std::set<int> drawn;
        // Each pass loads the mission afresh and so draws again. With at most three ids, 200
        // passes make it very unlikely that one never comes up, and comparing whole sets also
        // catches an id outside the list.
        for (int i = 0; i < 200; ++i) {
            Load({{Kind::CarsForP1, list}});
            drawn.insert(Match().p1Car);
        }
        EXPECT_EQ(drawn, allowed) << list;
    }
}

TEST_F(MissionSetUp, TheFlawlessAndCollectableRulesOfOneMissionDoNotLeakIntoTheNext) {
    // The number after the underscore decides the flawless flag here: \"3_1\" turns it on and
    // \"3_0\" leaves it off.
    Load({{Kind::ScoreP1_P2, "3_1"}});
    ASSERT_TRUE(game->foundFlawless);
    Match().scoreIsCollectable = true;  // as the match of that mission sets it
    Load({{Kind::ScoreP1_P2, "3_0"}, {Kind::ScoreIsCollectable, ""}});
    EXPECT_FALSE(game->foundFlawless);
    EXPECT_FALSE(Match().scoreIsCollectable) << "the match sets it again from the rule; the set-up never does";
}

TEST_F(MissionSetUp, AnUnreadableRuleStopsTheSetUpThereKeepingTheRulesBefore) {
    // The length tells how far each list got. The first stops at the unknown kind after \"4_0\"
    // and keeps 4, the second stops at the unreadable scale and keeps 5, and in the third \"7\"
    // lacks its second number, so the default of 3 remains.
    for (auto [rules, length] :
         {std::pair<std::vector<KeltoMissionSetting>, int>{{{Kind::ScoreP1_P2, "4_0"},
                                                            {static_cast<Kind>(12), ""},
                                                            {Kind::ScoreP1_P2, "6_0"}},
                                                           4},
          {{{Kind::ScoreP1_P2, "5_0"}, {Kind::ScaleP1_P2, "big_small"}, {Kind::ScoreP1_P2, "6_0"}}, 5},
          {{{Kind::ScoreP1_P2, "7"}}, 3}}) {
        Load(rules);
        EXPECT_EQ(game->matchLength, length);
        EXPECT_EQ(Log::TakeFaults().size(), 1u) << "one fault names the mission";
    }
}

}  // namespace
}  // namespace kelto

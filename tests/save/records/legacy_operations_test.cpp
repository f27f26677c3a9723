/*
 * Checks the legacy mission, challenge and mission pool records through their own operations. Two
 * helpers supply rewards and end conditions, whose optional lists must be created before anything
 * is added. The tests then total rewards, move condition counts on or copy a challenge.
 */
#include <gtest/gtest.h>

#include "save/records/legacy_records.h"

namespace kelto {
namespace {

using Type = Mission::EndConditionType;

Mission WithRewards(std::initializer_list<std::pair<Mission::RewardType, int>> rewards) {
    return Mission::MissionWithAction([&](Mission& mission) {
        mission.rewards.emplace();
        for (auto [type, value] : rewards) {
            Mission::Reward reward;
            reward.type = type;
            reward.value = value;
            mission.rewards->push_back(Box<Mission::Reward>(reward));
        }
    });
}

Box<Mission::EndCondition> Condition(bool victory, int required, Type type) {
    Mission::EndCondition condition;
    condition.victoryCondition = victory;
    condition.amountRequired = required;
    condition.type = type;
    return Box<Mission::EndCondition>(condition);
}

// Kinds add up separately: 100 + 20 gives 120 coins beside 3 keys. A quarter of 120 is 30, already
// a multiple of five; a quarter of 10 is 2.5 and becomes 5; no coins pay 0. The Level reward adds
// to neither sum but makes HasGiftReward() true.
TEST(LegacyMission, RewardsSumByKindAndACompletedMissionPaysAQuarterRoundedUpToFive) {
    using R = Mission::RewardType;
    struct Case {
        Mission mission;
        int coins, keys, completed;
        bool gift;
    };
    for (const auto& [mission, coins, keys, completed, gift] :
         {Case{WithRewards({{R::Coins, 100}, {R::Coins, 20}, {R::Keys, 3}}), 120, 3, 30, false},
          Case{WithRewards({{R::Coins, 10}}), 10, 0, 5, false}, Case{WithRewards({{R::Coins, 0}, {R::Level, 52}}), 0, 0, 0, true}}) {
        EXPECT_EQ(mission.CoinRewardAmount(), coins);
        EXPECT_EQ(mission.KeyRewardAmount(), keys);
        EXPECT_EQ(mission.CoinRewardAmountForCompletedMission(), completed) << coins;
        EXPECT_EQ(mission.HasGiftReward(), gift);
    }
}

TEST(LegacyMission, VictoriesCompleteItAndALossResetsItFirstWhenItSaysSo) {
    Mission mission;
    mission.resetOnFail = true;
    mission.useAlternativeCarPool = true;
    mission.endConditions.emplace();
    mission.endConditions->push_back(Condition(true, 3, Type::WinGames));
    mission.endConditions->push_back(Condition(false, 1, Type::LoseGames));

    mission.IncreaseConditionTypeBy(Type::AllConditions, 1);  // every condition grows: the loss resets all
    // With resetOnFail set, the loss takes back the win condition's progress too and clears
    // useAlternativeCarPool.
    EXPECT_EQ((*mission.endConditions)[0]->amountComplete, 0);
    EXPECT_EQ((*mission.endConditions)[1]->amountComplete, 0);
    EXPECT_FALSE(mission.useAlternativeCarPool);

    // The check comes before each win, so the mission must still be open after two of the three
    // required.
    for (int win = 1; win <= 3; ++win) {
        EXPECT_FALSE(mission.completed) << win;
        mission.IncreaseConditionTypeBy(Type::AllWinConditions, 1);
    }
    EXPECT_TRUE(mission.completed);
    EXPECT_FALSE(mission.Failed());
    // Unlike the increase above, setting the count leaves the failure standing, so Failed() is
    // true although resetOnFail is on.
    mission.SetConditionTypeUpTo(Type::LoseGames, 1);
    EXPECT_TRUE(mission.Failed());
}

TEST(LegacyChallenge, AnInstanceRunsAndDropsItsStoredCallbackAndTheKeyJoinsItsParts) {
    DailyChallenge challenge = DailyChallenge::ChallengeWithAction([](DailyChallenge& c) {
        c.descriptionKey = "win_with";
        c.requiredP1CarID = 5;
        c.requiredP2CarID = 3;
        c.requiredArenaID = 52;
        c.instantiationAction = StoredCallback{{{"Serializer.DailyChallenge", "Reset"}}};
    });
    EXPECT_TRUE(challenge.p2AIOn);
    // The copy drops the callback while the source keeps it, so the source can be instantiated
    // again.
    const DailyChallenge copy = challenge.instantiatedChallenge();
    EXPECT_FALSE(copy.instantiationAction);
    EXPECT_TRUE(challenge.instantiationAction);
    EXPECT_EQ(copy.IdKey(), "win_with%5%3%52");
    EXPECT_EQ(MissionPool::PoolWithAction({}).missionsUnlocked, 1);
}

}  // namespace
}  // namespace kelto

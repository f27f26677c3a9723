/*
 * Checks analytics from the report calls down to the sink's file, together with the privacy
 * choices that gate them. Recorder and RecordKeeper override the sending step of their back ends,
 * so those tests read events and records from memory. The tests of the gates boot a game and
 * search the sink's file for text. The privacy choices are kept in PlayerSettings behind a cache,
 * and it matters whether a choice is made before or after the game starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "core/game/player_settings.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/stored_settings.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_manager_v2.h"
#include "services/analytics/analytics_wrapper.h"
#include "services/analytics/analytics_wrapper_v2.h"
#include "services/analytics/data_collection_settings.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

using A = AnalyticsManager;

/// A back end that keeps what it is given.
class Recorder : public BaseWrapper {
public:
    std::vector<AnalyticsEvent> events;

protected:
    // The base class has built the whole event by this point, so what is kept is what a real back
    // end would be handed.
    void SendAnalytic(const AnalyticsEvent& event) override { events.push_back(event); }
};

// Keys come out in the order the event holds them, and the tests compare that order too: Result
// before Level would fail if the keys were sorted. An event without parameters gives an empty
// list, the same as one whose parameters are empty.
std::vector<std::string> KeysOf(const AnalyticsEvent& event) {
    std::vector<std::string> keys;
    if (event.parameters)
        for (const auto& [key, value] : *event.parameters) keys.push_back(key);
    return keys;
}

TEST(Analytics, ReportsBecomeEventsWithTheirNamesParametersAndValues) {
    struct Case {
        std::function<void(BaseWrapper&)> report;
        std::string name;
        std::vector<std::string> keys;
        std::string value;
    };
    // Each row makes one report and lists the event expected from it. The two tournament rows pass
    // the same numbers, but the last one, 4, shows up only in the key of the lost round, as
    // LostRound4.
    const std::vector<Case> cases{
        {[](BaseWrapper& w) { w.LogEventOutgoing("Video", ""); }, "Video", {}, ""},
        {[](BaseWrapper& w) { w.LogEventOutgoing("Video", "http://127.0.0.1/x"); }, "Video", {}, "http://127.0.0.1/x"},
        {[](BaseWrapper& w) { w.LogEventTournament(A::TournamentAnalytics::TournamentWon, "S1", 3, 9, 4); },
         "TournamentAnalytics",
         {"TournamentWon", "CurrentTotal", "LifetimeTotal"},
         ""},
        {[](BaseWrapper& w) { w.LogEventTournament(A::TournamentAnalytics::LostRound, "S1", 3, 9, 4); },
         "TournamentAnalytics",
         {"LostRound4", "CurrentTotal", "LifetimeTotal"},
         ""},
        {[](BaseWrapper& w) {
             // The field passed in is not among the expected keys: this event carries its type as
             // the value and no parameters.
             w.LogEventCustom(A::KeltoCustomEventType::KothResult, {{"Gained Star 2", "7"}});
         },
         "MatchResults",
         {},
         "KothResult"},
        {[](BaseWrapper& w) {
             w.LogEventCustom(A::KeltoCustomEventType::GameResult, {{"Result", "SinglePlayer Won"}, {"Level", "51"}});
         },
         "MatchResults",
         {"Result", "Level"},
         "GameResult"},
        {[](BaseWrapper& w) {
             // The key kothID is sent as KothID, and the unknown field x is left out.
             w.LogEventCustom(A::KeltoCustomEventType::StartKoth, {{"kothID", "3"}, {"x", "y"}});
         },
         "GameType",
         {"KothID"},
         "Koth"},
        {[](BaseWrapper& w) { w.LogEventMenuEntered("Casino", "GameModesMenu"); },
         "MenuTransition",
         {"Enter", "Exit"},
         ""},
        {[](BaseWrapper& w) { w.LogEventAdAnalytics(A::AdAnalytics::AdWatched, "Drone"); },
         "AdAnalytics",
         {"AdWatched"},
         ""},
        {[](BaseWrapper& w) { w.LogEvent("Counted", "amount", 4.0); }, "Counted", {}, ""},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        c.report(recorder);
        // Stops the test on a wrong count, since the checks below index the first event. The
        // recorder is new for each row, so a count of one means the report made exactly one event.
        ASSERT_EQ(recorder.events.size(), 1u) << c.name;
        EXPECT_EQ(recorder.events[0].name, c.name);
        EXPECT_EQ(KeysOf(recorder.events[0]), c.keys) << c.name;
        EXPECT_EQ(recorder.events[0].value, c.value) << c.name;
    }
    Recorder recorder;
    EXPECT_THROW(recorder.LogEventCustom(static_cast<A::KeltoCustomEventType>(23), {}), std::out_of_range);
}

// Reads the file afresh on each call, so it returns all that was written up to then. A file that
// cannot be opened gives an empty text, in which a search for a missing name succeeds; the tests
// therefore also look for a name that must be there.
std::string SinkText(const testing::GameBoot& boot) {
    std::ifstream file(boot.data.Path() / std::string(AnalyticsSink::FileName));
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Analytics, ReportsReachTheLocalSinkUntilThePlayerAsksForTheirDataToBeRemoved) {
    testing::GameBoot boot;
    boot.ToMenu();
    AnalyticsManager::LogEventCoinsSpent("BoughtCharacter", "car_5", 2000);
    EXPECT_NE(SinkText(boot).find("Coins Used"), std::string::npos);

    DataCollectionSettings::SetDataRemovalRequested(true);
    EXPECT_FALSE(DataCollectionSettings::IsAllowedToCollectData());
    // The choice must reach the stored settings as 1, not just the cached answer.
    EXPECT_EQ(PlayerSettings().GetInt(DataCollectionSettings::DATA_REMOVAL_REQUESTED), 1);
    // The file still holds the earlier report, so each report here uses a name of its own.
    // BoughtLevel can only come from this refused one.
    AnalyticsManager::LogEventCoinsSpent("BoughtLevel", "gap", 1000);
    EXPECT_EQ(SinkText(boot).find("BoughtLevel"), std::string::npos);

    DataCollectionSettings::SetDataRemovalRequested(false);
    AnalyticsManager::LogEventCoinsSpent("CasinoSpin", "casino", 50);
    EXPECT_NE(SinkText(boot).find("CasinoSpin"), std::string::npos);
}

TEST(DataCollectionSettings, MissingKeysAndStoredNumbersReadAsTheChoicesTheyMean) {
    testing::GameBoot boot;
    EXPECT_TRUE(DataCollectionSettings::IsConsentGivenForDataCollection());
    EXPECT_FALSE(DataCollectionSettings::IsDataRemovalRequested());
    EXPECT_FALSE(DataCollectionSettings::IsUser16OrOlder());
    EXPECT_TRUE(DataCollectionSettings::IsAllowedToCollectData());
    // Targeted ads are allowed although the player does not count as 16 or older, so the age
    // answer alone does not forbid them.
    EXPECT_TRUE(DataCollectionSettings::IsAllowedToShowTargetedAds());

    DataCollectionSettings::SetConsentGivenForDataCollection(false);
    // Withdrawn consent stops targeted ads but not collection, which the removal request governs.
    EXPECT_FALSE(DataCollectionSettings::IsAllowedToShowTargetedAds());
    EXPECT_TRUE(DataCollectionSettings::IsAllowedToCollectData());

    // Only a number above zero reads as true: 5 does, while -3 does not, so the test is not simply
    // for non-zero.
    for (auto [stored, reads] : {std::pair{5, true}, {-3, false}, {0, false}}) {
        PlayerSettings().SetInt(DataCollectionSettings::USER_16_OR_OLDER, stored);
        // The number was written past DataCollectionSettings, so without this the getter could
        // answer from the value it read before.
        DataCollectionSettings::ClearCache();
        EXPECT_EQ(DataCollectionSettings::IsUser16OrOlder(), reads) << stored;
    }
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

/// The second analytics' back end, keeping the records it would send.
class RecordKeeper : public DravikWrapper {
public:
    std::vector<std::pair<std::string, RecordPairs>> records;
    // Records are kept in the order sent, which lets the test below take the tutorial step as the
    // first and the group as the second.
    void SendEvent(const RecordPairs& pairs, const std::string& id, bool) override { records.emplace_back(id, pairs); }
};

TEST(AnalyticsRecords, ARecordLeadsWithTheBalancesAndKeepsItsFieldsInOrder) {
    testing::GameBoot boot;
    GameManager& game = boot.ToMenu();
    // Set before the report, because the record takes the balance at the time it is built.
    game.PlayerData().SetCoins(120);
    RecordKeeper keeper;
    keeper.TutorialStep("garage", 3, 2);
    keeper.SetABTestGroup("201902_SSFTUE", "control", false);
    ASSERT_EQ(keeper.records.size(), 2u);
    const RecordPairs& step = keeper.records[0].second;
    // Guards the indexing below. Seven fields, 0 to 6, come before step_number at 7.
    ASSERT_EQ(step.size(), 10u);
    EXPECT_EQ(step[0].first, "coins_balance");
    EXPECT_EQ(std::get<int>(step[0].second), 120);
    EXPECT_EQ(step[7].first, "step_number");
    // The step went in as the number 3 and is held as text, unlike the balance, which stays an
    // int. Asking for the wrong type would throw, so these lines check the type as well as the
    // value.
    EXPECT_EQ(std::get<std::string>(step[7].second), "3");
    EXPECT_EQ(std::get<std::string>(step[9].second), "2");
    EXPECT_EQ(keeper.records[1].first, "ABTestExperiment");
    // The false passed as the last argument becomes the text offline in the last field.
    EXPECT_EQ(std::get<std::string>(keeper.records[1].second.back().second), "offline");
}

TEST(AnalyticsRecords, ARemovalAskedForBeforeTheStartKeepsRecordsOutOfTheSink) {
    testing::GameBoot boot;
    // Must come before ToMenu, which starts the analytics: the records take their answer at that
    // moment.
    DataCollectionSettings::SetDataRemovalRequested(true);
    boot.ToMenu();
    // The first analytics opens the sink again; the records still stay out, as they were told at the start.
    AnalyticsManager::CollectData(true);
    AnalyticsManager::LogFirstTimeFlow(3);
    AnalyticsManagerV2::AdStarted(AnalyticsManagerV2::AdType::RewardedVideo, "drone");
    const std::string kept = SinkText(boot);
    // Finding this name shows that the sink is open and written to, so the absence of AdStarted is
    // down to the records' own gate.
    EXPECT_NE(kept.find("FirstTimeFlow"), std::string::npos);
    EXPECT_EQ(kept.find("AdStarted"), std::string::npos);
}

}  // namespace
}  // namespace kelto

/*
 * Builds a season leaderboard of computed rivals with the player placed among them.
 * LeaderboardController starts it in OnStart and again on each LeaderboardUpdated event: it
 * derives a number of rounds from the season statistics, turns each rival's curve into a score and
 * hands the sorted rivals to LeaderboardUI. That class adds the player's own points, sorts again,
 * drops the last entry and creates one LeaderboardUIItem row for each one left.
 */
#include "progression/leaderboards/leaderboard.h"

#include <algorithm>

#include "core/data/nb_database.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/localization/localized_label.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/statistics/statistics_manager.h"
#include "tournament/seasons/tournament_rank_manager.h"

namespace kelto {

KELTO_COMPONENT(LeaderboardUIItem);
KELTO_COMPONENT(LeaderboardUI);
KELTO_COMPONENT(LeaderboardController);

// A negative result puts this entry first: the higher score leads, and on equal scores the player
// goes ahead of a rival. Two rivals on 300 give 0, as names are not compared.
int LeaderboardItemData::CompareTo(const LeaderboardItemData* other) const {
    if (!other) return -1;
    if (score != other->score) return score > other->score ? -1 : 1;
    if (isPlayer != other->isPlayer) return isPlayer ? -1 : 1;
    return 0;
}

void LeaderboardUIItem::Describe(Type<LeaderboardUIItem>& type) {
    type.Field("PlacementText", &LeaderboardUIItem::PlacementText)
        .Field("NameText", &LeaderboardUIItem::NameText)
        .Field("ScoreText", &LeaderboardUIItem::ScoreText)
        .Field("BG", &LeaderboardUIItem::BG);
}

void LeaderboardUIItem::SetTexts(const std::string& placement, const std::string& name, const std::string& score,
                                 bool highlighted) {
    if (PlacementText) PlacementText->SetText(placement);
    if (NameText) NameText->SetText(name);
    if (ScoreText) ScoreText->SetText(score);
    if (BG) BG->SetEnabled(highlighted);
}

void LeaderboardUI::Describe(Type<LeaderboardUI>& type) {
    type.Field("LeaderboardName", &LeaderboardUI::LeaderboardName)
        .Field("You", &LeaderboardUI::You)
        .Field("YourScore", &LeaderboardUI::YourScore)
        .Field("YourPlacement", &LeaderboardUI::YourPlacement)
        .Field("ItemTemplate", &LeaderboardUI::ItemTemplate, Required)
        .Field("Container", &LeaderboardUI::Container, Required);
}

void LeaderboardUI::ClearItems() {
    // A row may already have been destroyed with its parent, hence the test before Destroy.
    for (const Ref<LeaderboardUIItem>& item : _items)
        if (item) SceneObject::Destroy(item->Owner());
    _items.clear();
}

std::string LeaderboardUI::Placement() const {
    return YourPlacement ? YourPlacement->text : std::string();
}

// Takes the list by value, because the player is added and the last entry removed; the
// controller's OpponentData stays as it was. The length follows the rivals passed in, with no cut
// at 20.
void LeaderboardUI::CreateTop20List(std::vector<LeaderboardItemData> items) {
    ClearItems();
    if (LeaderboardName) LeaderboardName->SetKey("leaderboard_name");
    if (You) You->SetKey("you");
    LocalizationManager* texts = LocalizationManager::Instance();
    const int points = TournamentRankManager::Instance() ? TournamentRankManager::Instance()->GetSeasonRankPoints() : 0;
    if (YourScore) YourScore->SetText(std::to_string(points));
    // Adding the player also guarantees that back() and pop_back() below have an entry, even with
    // no rivals. With 20 rivals there are 21 entries and 20 rows: a player in 20th place is shown,
    // one in 21st gets "-".
    items.emplace_back(texts ? texts->GetString("you") : "you", points, true);
    std::stable_sort(items.begin(), items.end());
    // As many rows as rivals: the last is left out, and a player in last place has no place.
    if (items.back().isPlayer && YourPlacement) YourPlacement->SetText("-");
    items.pop_back();
    if (!Container || !ItemTemplate) return;
    float height = 0;
    const float spacing = Container->spacing;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& row = Assets::Instantiate(*ItemTemplate, {}, &Container->Owner());
        auto* item = row.Get<LeaderboardUIItem>();
        if (!item) continue;
        const std::string placement = std::to_string(i + 1) + ".";
        item->SetTexts(placement, items[i].name, std::to_string(items[i].score), items[i].isPlayer);
        if (items[i].isPlayer && YourPlacement) YourPlacement->SetText(placement);
        Vec3 at = row.LocalPosition();
        row.SetLocalPosition({at.x, at.y, 0});
        row.SetLocalScale({1, 1, 1});
        // Each row adds its height and one spacing, which is one spacing more than there are gaps;
        // the sum below takes it off. Three rows of 50 with spacing 10 give 180 - 10 = 170, plus
        // the padding.
        if (auto* rect = row.Get<RectTransform>()) height += rect->sizeDelta.y + spacing;
        _items.emplace_back(item);
    }
    if (auto* rect = Container->Owner().Get<RectTransform>())
        rect->sizeDelta = {0, Container->padding.top + height - spacing + Container->padding.bottom};
}

void LeaderboardController::Describe(Type<LeaderboardController>& type) {
    type.Field("DummyLeaderboard", &LeaderboardController::DummyLeaderboard, Required)
        .Operation("CreateDummyLeaderboard", &LeaderboardController::CreateDummyLeaderboard);
}

LeaderboardController::~LeaderboardController() {
    // Covers destruction without a prior OnDisable, so that the event manager keeps no pointer to
    // a dead observer.
    if (_listening) {
        NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::RankPointsUpdated);
        NBKeltoEventManager::RemoveObserver(*this, NBLeaderboardEvents::LeaderboardUpdated);
    }
}

void LeaderboardController::OnStart() {
    CreateDummyLeaderboard();
}

void LeaderboardController::OnEnable() {
    // The flag pairs each registration with one removal, however often enabling is repeated.
    if (_listening) return;
    _listening = true;
    NBKeltoEventManager::AddObserver(*this, NBKeltoTournamentEvents::RankPointsUpdated);
    NBKeltoEventManager::AddObserver(*this, NBLeaderboardEvents::LeaderboardUpdated);
}

void LeaderboardController::OnDisable() {
    if (!_listening) return;
    _listening = false;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoTournamentEvents::RankPointsUpdated);
    NBKeltoEventManager::RemoveObserver(*this, NBLeaderboardEvents::LeaderboardUpdated);
}

void LeaderboardController::EventHappened(const NBEvent& se) {
    // Events carry their name as text, so the enum value is turned into its name to compare.
    if (se.EventName == EnumName(NBLeaderboardEvents::LeaderboardUpdated)) CreateDummyLeaderboard();
}

// Rivals are credited with half of the player's activity, and at least one round. With 25 started,
// 3 won and every = 5, the larger of 25 / 5 and 3 is 5, halved to 2; with 8 won it would be 4. If
// every is 0 or less, only the wins count, which also avoids a division by zero.
int LeaderboardController::RivalRounds(int started, int won, int every) {
    const int c = std::max(every > 0 ? started / every : 0, won);
    return c < 2 ? 1 : c / 2;
}

namespace {

// Turns a curve value into points per round. Upper limits are exclusive, so 0.3 already gives 40;
// values below 0 give 0 and those from 0.85 up give 150.
int Bucket(float v) {
    if (v < 0.1f) return 0;
    if (v < 0.3f) return 20;
    if (v < 0.5f) return 40;
    if (v < 0.65f) return 80;
    if (v < 0.85f) return 100;
    return 150;
}

}  // namespace

LeaderboardItemData LeaderboardController::SetOpponentData(const TournamentLeaderboardAIOpponents::Opponent& opponent,
                                                           int rounds, int maxRounds) {
    int sum = 0;
    // Walks back through the rounds in blocks of maxRounds. With 25 rounds and blocks of 10, the
    // curve is read at 2, 1 and 0 for 10, 10 and 5 rounds; if those buckets are 100, 80 and 40,
    // the score is 1000 + 800 + 200 = 2000.
    for (int r = rounds; r > 0; r -= maxRounds) {
        // Whole multiples of the rounds only, as the rivals' curves are read.
        const float x = maxRounds > 0 ? static_cast<float>(r / maxRounds) : 0;
        sum += Bucket(opponent.scoreOverLifetime.Evaluate(x)) * std::min(maxRounds, r);
        // With maxRounds at 0, r would never shrink and the loop would not end; the single pass
        // adds 0.
        if (maxRounds <= 0) break;
    }
    return {opponent.name, sum, false};
}

// Recomputes everything from the statistics and the rivals' curves, with no random part, so
// unchanged inputs give the same scores. Without a database or its data the rival list is empty,
// and the UI is still refreshed with the player alone.
void LeaderboardController::CreateDummyLeaderboard() {
    NBDatabase* database = NBDatabase::Instance();
    const TournamentLeaderboardAIOpponents* data = database ? database->AILeaderboardData() : nullptr;
    OpponentData.clear();
    if (data) {
        // One number of rounds serves all rivals, so they differ only by their curves.
        const int rounds = RivalRounds(StatisticsManager::GetCurrentSeasonRoundsStarted(),
                                       StatisticsManager::GetCurrentSeasonRoundsWon(), data->AIUpdatesEveryThisRound());
        for (const auto& opponent : data->Opponents())
            OpponentData.push_back(SetOpponentData(opponent, rounds, data->MaxRounds()));
    }
    // Ranks OpponentData itself; the UI sorts its own copy again once the player is in it.
    std::stable_sort(OpponentData.begin(), OpponentData.end());
    if (DummyLeaderboard) DummyLeaderboard->CreateTop20List(OpponentData);
}

}  // namespace kelto

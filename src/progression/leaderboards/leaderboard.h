#pragma once
#include <string>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/scene/component.h"
#include "progression/leaderboards/tournament_leaderboard_ai_opponents.h"

namespace kelto {

class LocalizedLabel;
class Template;
class Text;
class UiImage;
class VerticalLayoutGroup;

/// A row of the season leaderboard. A higher score sorts first; at equal scores the player sorts first.
struct LeaderboardItemData {
    LeaderboardItemData() = default;
    LeaderboardItemData(std::string name, int score, bool isPlayer)
        : name(std::move(name)), score(score), isPlayer(isPlayer) {}
    /// Less than 0 when this sorts before `other`.
    int CompareTo(const LeaderboardItemData* other) const;
    bool operator<(const LeaderboardItemData& other) const { return CompareTo(&other) < 0; }

    std::string name = "TestName";
    int score = 0;
    bool isPlayer = false;
};

/// One row of the table.
class LeaderboardUIItem : public Component {
public:
    static void Describe(Type<LeaderboardUIItem>& type);
    void SetTexts(const std::string& placement, const std::string& name, const std::string& score, bool highlighted);

private:
    Ref<Text> PlacementText, NameText, ScoreText;
    Ref<UiImage> BG;
};

/// The table: the rivals and the player, best first, with the player's own score and place above it.
class LeaderboardUI : public Component {
public:
    static void Describe(Type<LeaderboardUI>& type);
    /// Rows for every rival; the list's last (the player when last) is left out.
    void CreateTop20List(std::vector<LeaderboardItemData> items);
    void CreateList(std::vector<LeaderboardItemData> items) { CreateTop20List(std::move(items)); }
    void ClearItems();
    const std::vector<Ref<LeaderboardUIItem>>& Items() const { return _items; }
    std::string Placement() const;

private:
    Ref<LocalizedLabel> LeaderboardName, You;
    Ref<Text> YourScore, YourPlacement;
    const Template* ItemTemplate = nullptr;
    Ref<VerticalLayoutGroup> Container;
    std::vector<Ref<LeaderboardUIItem>> _items;
};

/// The season leaderboard against made-up rivals, whose scores grow with the rounds the player plays this season.
class LeaderboardController : public Component, public INBEventObserver {
public:
    static void Describe(Type<LeaderboardController>& type);
    ~LeaderboardController() override;
    void CreateDummyLeaderboard();
    /// A rival's score after that many of its rounds.
    static LeaderboardItemData SetOpponentData(const TournamentLeaderboardAIOpponents::Opponent& opponent, int rounds,
                                               int maxRounds);
    /// The rounds the rivals are scored for: from the season's rounds started and won.
    static int RivalRounds(int started, int won, int every);

    void EventHappened(const NBEvent& se) override;
    std::string ObserverId() override { return "LeaderboardManager"; }
    const std::vector<LeaderboardItemData>& Opponents() const { return OpponentData; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<LeaderboardUI> DummyLeaderboard;
    std::vector<LeaderboardItemData> OpponentData;
    bool _listening = false;
};

}  // namespace kelto

#include "match/car/match_view.h"

namespace kelto {
namespace {

/// No match around the car: the answers that the header promises.
class NoMatch final : public MatchView {
public:
    kelto::GameMode GameMode() const override { return kelto::GameMode::Football; }
    int ArenaId() const override { return 0; }
    LevelTheme ArenaTheme() const override { return LevelTheme::Default; }
    int ArenaMinDifficulty() const override { return 0; }
    int AIDifficulty() const override { return 15; }
    int AIDifficultyChallenges() const override { return 15; }
    int AIDifficultyTournament() const override { return 0; }
    UpgradeLevels LevelsOf(int) const override { return {}; }
    void SetPlayerJumped(int, bool) override {}
    std::vector<CarBehavior*> Cars() const override { return {}; }
    std::optional<Vec2> BallPosition() const override { return std::nullopt; }
    std::optional<Vec2> RedGoalPosition() const override { return std::nullopt; }
    std::optional<Vec2> BlueGoalPosition() const override { return std::nullopt; }
    bool BallLaunched() const override { return false; }
    std::vector<Vec2> SuddenDeathBalls() const override { return {}; }
    int BallLastTouchedPlayer() const override { return 0; }
    void CarOutOfBounds(CarBehavior&) override {}
};

NoMatch noMatch;
// Not owned: a view has to be cleared here before it is destroyed, or Current() would return a
// dangling reference.
MatchView* current = nullptr;

}  // namespace

MatchView& MatchView::Current() {
    return current ? *current : noMatch;
}

void MatchView::SetCurrent(MatchView* view) {
    current = view;
}

// Built on the first call, so code that subscribes during static initialisation of another source
// file finds it ready.
Event<CarBehavior&>& MatchView::CarAdded() {
    static Event<CarBehavior&> added;
    return added;
}

Event<CarBehavior&>& MatchView::CarRemoved() {
    static Event<CarBehavior&> removed;
    return removed;
}

}  // namespace kelto

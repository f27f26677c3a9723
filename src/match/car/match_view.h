#pragma once
#include <optional>
#include <vector>

#include "core/game/level_theme.h"
#include "core/game_mode.h"
#include "engine/base/math.h"
#include "engine/scene/event.h"

namespace kelto {

class CarBehavior;

/// The upgrade levels that the profile holds for one car; absent levels are 0.
struct UpgradeLevels {
    int acceleration = 0;
    int mass = 0;
    int handling = 0;
};

/// What a car and its drivers ask of the match around them: the match settings and the arena, the profile's
/// upgrades and opponent strength, the cars in play and the ball game's pieces. The match scene provides it while a
/// match is loaded; with none, a car plays a football match (game mode 3) on no arena, at strength 1, without
/// upgrades, ball or goals, and its drivers find no one to play against.
class MatchView {
public:
    virtual ~MatchView() = default;

    /// The one in use; never none.
    static MatchView& Current();
    /// None goes back to the plain match above.
    static void SetCurrent(MatchView* view);

    /// Raised by the match scene when a car joins the match and when it leaves it.
    static Event<CarBehavior&>& CarAdded();
    static Event<CarBehavior&>& CarRemoved();

    // The match settings and the arena
    /// 3 to 7 are the football family.
    virtual kelto::GameMode GameMode() const = 0;
    virtual int ArenaId() const = 0;
    virtual LevelTheme ArenaTheme() const = 0;
    /// The arena's `aiMinDifficulty`.
    virtual int ArenaMinDifficulty() const = 0;

    // The profile
    virtual int AIDifficulty() const = 0;
    virtual int AIDifficultyChallenges() const = 0;
    /// The profile's `AIDifficultyTournament`, the super-soccer opponent's skill: larger is weaker.
    virtual int AIDifficultyTournament() const = 0;
    virtual UpgradeLevels LevelsOf(int carId) const = 0;
    /// The game manager's `Player1Jumped` (player 1) or `Player2Jumped`, which grey out the jump button.
    virtual void SetPlayerJumped(int player, bool jumped) = 0;

    // The cars and the ball game
    /// Every car of the match, in the order they were added.
    virtual std::vector<CarBehavior*> Cars() const = 0;
    virtual std::optional<Vec2> BallPosition() const = 0;
    /// The ball's velocity, units/s; none without a ball in play or a match that tells it.
    virtual std::optional<Vec2> BallVelocity() const { return std::nullopt; }
    /// The red goal, player 2's own, on the right.
    virtual std::optional<Vec2> RedGoalPosition() const = 0;
    /// The blue goal, player 1's own, on the left.
    virtual std::optional<Vec2> BlueGoalPosition() const = 0;
    /// Whether the cannon has fired the ball of this round.
    virtual bool BallLaunched() const = 0;
    /// The sudden-death balls in play, in the order they came.
    virtual std::vector<Vec2> SuddenDeathBalls() const = 0;
    /// The player who last touched the golf ball, 0 for none.
    virtual int BallLastTouchedPlayer() const = 0;
    /// The score counter's verdict on a car out of play: the scene removes it and brings a fresh one.
    virtual void CarOutOfBounds(CarBehavior& car) = 0;
};

}  // namespace kelto

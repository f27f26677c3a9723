#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class ArenaBackground;
class Collider;

/// The sport's side of an arena, as the match scene and the cars see it: its ball, its goals and camera marks, the
/// cannon that serves, and whether it is a race track. The ball games' score counter is one; the scene finds it
/// in the arena it loads.
class MatchField : public Component {
public:
    virtual SceneObject* Ball() const = 0;
    virtual SceneObject* BlueGoal() const = 0;
    virtual SceneObject* RedGoal() const = 0;
    /// Optional marks that widen the view beyond a goal.
    virtual SceneObject* CameraLeftPosition() const = 0;
    virtual SceneObject* CameraRightPosition() const = 0;
    virtual const std::vector<Ref<SceneObject>>& SpawnedSuddenDeathBalls() const = 0;
    /// A race: the view follows the cars along the track rather than framing a pitch.
    virtual bool IsTrack() const = 0;
    /// The cannon that serves the balls; none on an arena without one.
    virtual SceneObject* Cannon() const = 0;
    /// The cannon holds balls, or its delayed serve has begun.
    virtual bool CannonServing() const = 0;
    /// The first ball of the round has left the cannon; true where there is no cannon.
    virtual bool BallLaunched() const = 0;
    /// The player the ball counts for, for a ball that scores for whoever touched it last; 0 otherwise.
    virtual int BallLastTouchedPlayer() const = 0;
    /// A goal for player 1 or 2. `forceGoal` when a rule rather than a ball decides it; `other` is the ball's collider.
    virtual void ScoreForPlayer(int player, bool forceGoal, Collider* other) = 0;
    virtual void UseSuddenDeath(bool use) = 0;
};

/// A race track that lays itself piece by piece ahead of the leading car. The motor-sports arena is one.
class MatchTrack : public Component {
public:
    /// Lays the first pieces for the arena `levelId`, against its backdrop.
    virtual void Lay(int levelId, ArenaBackground* backdrop) = 0;
    /// Lays more pieces when the leading car nears the end of the last one.
    virtual void ExtendAhead(const SceneObject& leader) = 0;
    /// Where the laid track begins and ends; false before a piece is laid.
    virtual bool Extent(float& left, float& right) const = 0;
};

/// The line a race ends at, on a track's last piece.
class RaceFinish : public Component {
public:
    /// The first car has crossed it.
    virtual bool Finished() const = 0;
};

}  // namespace kelto

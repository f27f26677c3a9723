#pragma once
#include <cstdint>

#include "ballgames/balls/ball_type.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;

/// Every ball and puck: a run-wide id, its kind, contact sounds that each sound at most every 0.2 s, and the hooks
/// the cannon calls while it holds and fires the ball.
class Football : public Component {
public:
    static void Describe(Type<Football>& type);

    /// Ids run from 1 and never repeat in a run.
    static int64_t GetNewID();
    /// 0 to 1 from the speed of an impact, in units/s.
    static float GetVolumeFromImpactVelocity(Vec2 velocity);

    int64_t Id() const { return id; }
    BallType GetBallType() const { return _BallType; }
    Rigidbody2D* Body() const;
    virtual void SetSortingOrder(int order);
    virtual void OnLaunchBall();
    virtual void LightWeight();
    bool IsLightWeight() const { return lightWeight; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    /// The sound of this kind of ball touching a car, a goal frame or the floor, each at most every 0.2 s;
    /// `energy` is the squared relative speed times both masses, `volume` 0 to 1.
    void PlayContactSound(const SceneObject& what, float energy, float volume);

    BallType _BallType = BallType::Classic;
    bool lightWeight = false;

private:
    static inline int64_t uid = 0;
    int64_t id = -1;
    float _groundTimer = 0, _shoeTimer = 0, _poleTimer = 0;  // seconds until that sound may play again
};

}  // namespace kelto

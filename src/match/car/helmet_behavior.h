#pragma once
#include "engine/scene/component.h"

namespace kelto {

class BaseScene;
class CarBehavior;

/// The driver's head: what touches it, water it falls into or a fall below the arena kills the driver, and it tells
/// the match scene once a life. Every head starts immune and nothing in this build lifts that, so a head reports no
/// hit; the statistics it keeps on the way still count.
class HelmetBehavior : public Component {
public:
    static void Describe(Type<HelmetBehavior>& type);

    /// Units: the lowest water level and half an arena's height below the middle.
    static constexpr float KillZoneHeight = 50 + 307 * -0.5f;

    virtual void KillPlayer();
    void UpdateStats(int killedByLayer);
    void HitWater();
    bool IsHitAngleTooSteep() const { return true; }

    bool IsHit() const { return _isHit; }
    bool Immune() const { return _immuneHelmet; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    CarBehavior* Car();
    bool RoundOver() const;
    /// Multiplayer on a device that is not the host: the host judges the hits.
    bool RemoteJudged() const;

    bool _immuneHelmet = false;
    Ref<BaseScene> _sceneScript;
    bool _isHit = false;
    int _waterLayerMask = -1, _asteroidLayerMask = -1, _ufoLayerMask = -1;
    Ref<CarBehavior> _car;
    float _killZoneHeight = KillZoneHeight;
    bool _isServer = false;
};

}  // namespace kelto

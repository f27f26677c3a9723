#pragma once
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace kelto {

class ParticleSystemSequencer;
class RectTransform;
class SecretSoccerCarBehaviour;
class SpriteRenderer;
class UiImage;

enum class SecretSoccerBarType { ShootCharge = 0, JumpCharge = 1 };

/// A fill bar of the match overlay for one player's shot charge or jump charge. In a hyper-mode match the jump bar
/// carries a spark on its fill's edge while it refills. Bars are tagged "SecretSoccerUI"; outside super soccer they
/// remove themselves.
class SecretSoccerBar : public Component {
public:
    using BarType = SecretSoccerBarType;
    static void Describe(Type<SecretSoccerBar>& type);

    int Player() const { return _player; }
    BarType Kind() const { return _barType; }
    /// For a bar made in code; content sets both.
    void SetKind(BarType type, int player) {
        _barType = type;
        _player = player;
    }
    /// Follows this car from now on.
    void Init(SecretSoccerCarBehaviour& car);
    /// Every bar of the car's player, of the overlays loaded.
    static void BindAll(SecretSoccerCarBehaviour& car);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// The fill's width as laid out, and the spark's starting point from it.
    void MeasureFill();

    BarType _barType = BarType::ShootCharge;
    Ref<UiImage> _barFill;
    int _player = 1;
    Ref<SecretSoccerCarBehaviour> _ssCB;
    Ref<SceneObject> _rechargeParticleEffect;
    Vec2 barPointLocation;  // the fill's left edge, anchored
    Ref<RectTransform> effectRect;
    float width = 0;
};

/// The arrow on a super-soccer car that points along its aim at the ball, grows with the shot charge and beats,
/// glowing, once the shot is fully charged.
class ShootChargeIndicator : public Component {
public:
    static void Describe(Type<ShootChargeIndicator>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SceneObject> _carBody;
    float _radius = 30;        // units from the body
    float _scaleAmount = 1;    // scale at full charge
    Ref<SpriteRenderer> _arrowHighlight;
    Sprite redArrowSprite;  // player 2's arrow, when it has one
    float _freshRate = 5;  // radians per second of the beat
    Ref<SecretSoccerCarBehaviour> _carBehavior;
};

/// Sparks on a super-soccer car from the moment its shot charge passes 0.8 until it falls below again.
class SecretSoccerPoweredUp : public Component {
public:
    static void Describe(Type<SecretSoccerPoweredUp>& type);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SecretSoccerCarBehaviour> _carBehavior;
    Ref<ParticleSystemSequencer> _sequencer;
    double oldPower = 0;
};

}  // namespace kelto

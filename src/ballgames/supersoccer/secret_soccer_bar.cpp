/*
 * Shows a super-soccer car's charges as fill bars, as an arrow round the car and as a particle
 * sequence. A bar stays idle until BindAll hands it the car of its player, while the arrow and the
 * particles look for their car among their parents at start. From then on each reads the car once
 * a frame and changes only what is drawn. Only the particles remember the previous charge, because
 * they react to a crossing and not to a level.
 */
#include "ballgames/supersoccer/secret_soccer_bar.h"

#include <algorithm>
#include <cmath>

#include "ballgames/supersoccer/secret_soccer_car_behaviour.h"
#include "core/game/match_settings.h"
#include "core/game_mode.h"
#include "engine/render/components/draw_codecs.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/scene/match_state.h"
#include "ui/particles/particle_system_sequencer.h"

namespace kelto {

KELTO_COMPONENT(SecretSoccerBar);
KELTO_COMPONENT(ShootChargeIndicator);
KELTO_COMPONENT(SecretSoccerPoweredUp);
KELTO_ENUM(SecretSoccerBarType, ShootCharge, JumpCharge);

namespace {
constexpr float FullBar = 0.99f;  // from here on the jump bar counts as full and shows no spark
constexpr float JumpBarScale = 100;
constexpr double PowerUpAt = 0.8;
constexpr float ChargedUp = 0.8f;

bool SuperSoccerMode() {
    const GameMode mode = MatchSettings::Current().gameMode;
    return mode == GameMode::SecretSoccer || mode == GameMode::Tournament;
}
}  // namespace

void SecretSoccerBar::Describe(Type<SecretSoccerBar>& type) {
    type.Field("_barType", &SecretSoccerBar::_barType)
        .Field("_barFill", &SecretSoccerBar::_barFill, Required)
        .Field("_player", &SecretSoccerBar::_player)
        .Field("_rechargeParticleEffect", &SecretSoccerBar::_rechargeParticleEffect);
}

void SecretSoccerBar::OnStart() {
    // Outside the super-soccer modes the whole object goes, not just this component.
    if (!SuperSoccerMode()) SceneObject::Destroy(Owner());
}

void SecretSoccerBar::Init(SecretSoccerCarBehaviour& car) {
    _ssCB = Ref<SecretSoccerCarBehaviour>(car);
    if (SceneObject* spark = _rechargeParticleEffect.Get())
        effectRect = Ref<RectTransform>(spark->Get<RectTransform>());
    MeasureFill();
}

void SecretSoccerBar::MeasureFill() {
    width = 0;
    if (UiImage* fill = _barFill.Get())
        if (auto* rect = fill->Owner().Get<RectTransform>()) width = rect->GetRect().Width();
    // The left end of the bar, measured from its centre: a width of 200 gives x = -100. At a fill
    // of 0.25 OnFrame then puts the spark at -100 + 50 = -50.
    barPointLocation = {0 - width * 0.5f, 0};
}

void SecretSoccerBar::BindAll(SecretSoccerCarBehaviour& car) {
    // One player can own several bars, so the search goes on after a match and binds each of them.
    for (SceneObject* tagged : World::FindWithTag("SecretSoccerUI"))
        if (auto* bar = tagged->Get<SecretSoccerBar>(); bar && bar->Player() == car.GetPlayer()) bar->Init(car);
}

void SecretSoccerBar::OnFrame() {
    SecretSoccerCarBehaviour* car = _ssCB.Get();
    UiImage* fill = _barFill.Get();
    if (!car || !fill) return;
    if (_barType == BarType::ShootCharge) {
        fill->fillAmount = car->ShootCharge();
        return;
    }
    // Jump charge runs on a scale of 100, so 50 fills half the bar; values outside the scale are
    // clamped. The shoot charge above is used as it comes.
    fill->fillAmount = std::clamp(car->JumpCharge() / JumpBarScale, 0.f, 1.f);
    SceneObject* spark = _rechargeParticleEffect.Get();
    if (!spark) return;
    // A bar bound before the overlay's first layout, or on a window that changed, measures itself again.
    if (auto* rect = fill->Owner().Get<RectTransform>(); rect && rect->GetRect().Width() != width) MeasureFill();
    // The spark marks a bar that is still refilling, and only under the HyperMode rules. At 0.99
    // and above it is switched off.
    const bool riding = fill->fillAmount < FullBar && MatchSettings::Current().rules == SpecialRules::HyperMode;
    spark->SetActive(riding);
    if (RectTransform* rect = effectRect.Get(); riding && rect)
        rect->anchoredPosition = barPointLocation + Vec2{width * fill->fillAmount, 0};
}

void ShootChargeIndicator::Describe(Type<ShootChargeIndicator>& type) {
    type.Field("_carBody", &ShootChargeIndicator::_carBody, Required)
        .Field("_radius", &ShootChargeIndicator::_radius)
        .Field("_scaleAmount", &ShootChargeIndicator::_scaleAmount)
        .Field("_arrowHighlight", &ShootChargeIndicator::_arrowHighlight)
        .Field("redArrowSprite", &ShootChargeIndicator::redArrowSprite);
}

void ShootChargeIndicator::OnStart() {
    _carBehavior = Ref<SecretSoccerCarBehaviour>(Owner().GetInParent<SecretSoccerCarBehaviour>());
    // Player 1, or a missing red sprite, keeps the sprite the object already has.
    if (const SecretSoccerCarBehaviour* car = _carBehavior.Get(); car && car->GetPlayer() == 2 && redArrowSprite)
        if (auto* sprite = Get<SpriteRenderer>()) sprite->sprite = redArrowSprite;
}

void ShootChargeIndicator::OnFrame() {
    const SecretSoccerCarBehaviour* car = _carBehavior.Get();
    const SceneObject* body = _carBody.Get();
    if (!car || !body) return;
    // An aim of (0, 1) gives angle 0 and (1, 0) gives -90. A zero aim has no direction, so the
    // arrow then sits on the body and keeps its last angle.
    const Vec2 aim = car->AimDirection();
    const Vec3 at = body->Position();
    Owner().SetPosition({at.x + aim.x * _radius, at.y + aim.y * _radius, at.z});
    // The arrow's up axis along the aim; the angle is a world one, whatever the mirrored car above it.
    if (aim.x != 0 || aim.y != 0) Owner().SetAngle(std::atan2(aim.y, aim.x) * 57.29578f - 90);
    const float charge = car->ShootCharge();
    float s = charge * _scaleAmount;
    float glow = 0;
    if (charge >= ChargedUp) {
        // The clamp cuts off the negative half of the sine, so the glow rests at 0 for half of
        // each period.
        glow = std::clamp(static_cast<float>(std::sin(Time::Now() * _freshRate)), 0.f, 1.f);
        // At charge 0.9 with a scale amount of 1, the arrow pulses between 0.9 and 1.4; below the
        // threshold its size follows the charge alone.
        s = glow * 0.5f + charge * _scaleAmount;
    }
    if (SpriteRenderer* highlight = _arrowHighlight.Get()) highlight->color = Color{1, 1, 1, glow};
    // The parent may be a mirrored car: the arrow keeps its own shape in the world.
    const Vec3 parent = Owner().Parent() ? Owner().Parent()->LossyScale() : Vec3{1, 1, 1};
    // Dividing by the parent's scale cancels it: under a parent at x = -2, a size of 1 becomes
    // -0.5 locally and 1 in the world. A scale of 0 is replaced by 1 to avoid a division by zero.
    Owner().SetLocalScale({s / (parent.x == 0 ? 1 : parent.x), s / (parent.y == 0 ? 1 : parent.y), 1});
}

void SecretSoccerPoweredUp::Describe(Type<SecretSoccerPoweredUp>& type) {
    type.Field("_sequencer", &SecretSoccerPoweredUp::_sequencer);
}

void SecretSoccerPoweredUp::OnStart() {
    _carBehavior = Ref<SecretSoccerCarBehaviour>(Owner().GetInParent<SecretSoccerCarBehaviour>());
}

void SecretSoccerPoweredUp::OnFrame() {
    SecretSoccerCarBehaviour* car = _carBehavior.Get();
    ParticleSystemSequencer* sequencer = _sequencer.Get();
    if (!car || !sequencer) return;
    const double c = car->ShootCharge(), o = oldPower;
    // Rising from 0.7 to 0.9 starts the sequence and falling back to 0.7 ends it. Staying at 0.9
    // does neither, so it is not restarted every frame.
    if (c > PowerUpAt && o < PowerUpAt)
        sequencer->StartNow();
    else if (o > PowerUpAt && c < PowerUpAt)
        sequencer->ExitNow();
    // Stored after the comparison, which needs the charge of the frame before.
    oldPower = c;
}

}  // namespace kelto

/*
 * The ball starts white, tagged "UntaggedBall" and with its trail off. A touch by a car part or a
 * bullet makes it a scoring "Football", and if a player can be found behind the touch, Touched
 * hands the ball to that side. The shared code keeps the owner, the trail and the OnBallTouch
 * event, while the two derived balls supply their colours through SetColors and paint themselves
 * in ShowColor. Whiten takes the colour off again. `color` doubles as state, because comparing it
 * with the side colours tells whether the ball changes hands.
 */
#include "ballgames/balls/last_toucher_ball.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics2d.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"
#include "match/car/bullet_behaviour.h"
#include "match/car/car_behavior.h"
#include "match/effects/frame_animations.h"

namespace kelto {
namespace {

constexpr Color Cyan{0, 1, 1, 1}, Blue{0, 0, 1, 1}, Magenta{1, 0, 1, 1}, Red{1, 0, 0, 1};

bool IsCarPart(const SceneObject& object) {
    return object.HasTag("Helmet") || object.HasTag("Body") || object.HasTag("Tyre") || object.HasTag("Part");
}

}  // namespace

KELTO_ABSTRACT(LastToucherBall);
KELTO_COMPONENT(GolfBall);
KELTO_COMPONENT(StreetBasketballBehaviour);

void LastToucherBall::Describe(Type<LastToucherBall>& type) {
    type.Field("lastTouchedPlayer", &LastToucherBall::lastTouchedPlayer)
        .Field("trail", &LastToucherBall::trail)
        .Operation("BluePlayerTouchedBall", &LastToucherBall::BluePlayerTouchedBall)
        .Operation("RedPlayerTouchedBall", &LastToucherBall::RedPlayerTouchedBall);
}

void LastToucherBall::OnEnable() {
    // Set up once only: a second enable must not take the ball from the player who holds it.
    if (_activated) return;
    _activated = true;
    color = colors::White;
    Owner().SetTag("UntaggedBall");
    if (auto* found = Owner().GetInChildren<TrailRenderer>(true)) {
        trail = *found;
        found->Owner().SetActive(false);
    }
    // The derived class fills in its side colours here, before any touch compares against them.
    SetColors();
}

void LastToucherBall::OnCollisionEnter(const Collision& hit) {
    Collider* other = hit.other.Get();
    if (!other) return;
    SceneObject& touching = other->Owner();
    if (IsCarPart(touching)) {
        // Comes before the search for a player, so a part with no CarBehavior above it still makes
        // the ball score, with the owner unchanged.
        BecomeScoring();
        if (CarBehavior* car = touching.GetInParent<CarBehavior>()) Touched(car->GetPlayer());
    } else if (touching.HasTag("Bullet")) {
        // A shot with no car behind it lets the ball score but gives it to nobody.
        BecomeScoring();
        const BulletBehaviour* bullet = touching.GetInParent<BulletBehaviour>();
        if (CarBehavior* shooter = bullet ? bullet->ShotBy() : nullptr) Touched(shooter->GetPlayer());
    }
}

void LastToucherBall::BecomeScoring() {
    Owner().SetTag("Football");
    Owner().SetLayer(Physics2D::LayerFromName("Football"));
}

void LastToucherBall::Touched(int player) {
    // Any other number leaves the owner, the colour and the trail as they are.
    if (player != 1 && player != 2) return;
    if (trail) trail->Owner().SetActive(true);
    if (player == 1)
        BluePlayerTouchedBall();
    else
        RedPlayerTouchedBall();
}

void LastToucherBall::BluePlayerTouchedBall() {
    lastTouchedPlayer = 1;
    // Compared before `color` is overwritten below. From white or red the event is raised; a
    // second blue touch in a row finds `color` already blue and raises nothing.
    if (color == redColor || color == colors::White) OnBallTouch.Raise();
    SetTrailColor(Cyan, Blue);
    color = blueColor;
    ShowColor(1);
}

void LastToucherBall::RedPlayerTouchedBall() {
    lastTouchedPlayer = 2;
    if (color == blueColor || color == colors::White) OnBallTouch.Raise();
    SetTrailColor(Magenta, Red);
    color = redColor;
    ShowColor(2);
}

void LastToucherBall::SetTrailColor(Color start, Color end) {
    if (!trail) return;
    trail->startColor = start.WithAlpha(1);
    trail->endColor = end.WithAlpha(1);
}

void LastToucherBall::Whiten() {
    SetTrailColor(colors::White, colors::White);
}

void GolfBall::Describe(Type<GolfBall>&) {}

void GolfBall::OnStart() {
    // Child animations marked for it are tied to the event, so they run when the ball changes
    // hands and not at every touch.
    for (EventFrameAnimation* touch : Owner().GetAllInChildren<EventFrameAnimation>())
        if (touch->PlaysOnBallTouch()) OnBallTouch.Add(*touch, [touch] { touch->OnAnimationEvent(); });
}

void GolfBall::SetColors() {
    blueColor = {0, 1.8345324f, 1, 1};
    redColor = {1, 0, 121 / 255.f, 1};
}

// The player is not needed, because `color` already holds the side's colour when this is called.
void GolfBall::ShowColor(int) {
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = color;
}

void GolfBall::Whiten() {
    LastToucherBall::Whiten();
    // Undoes the layer that BecomeScoring gave the ball.
    Owner().SetLayer(Physics2D::LayerFromName("GolfBall"));
    if (auto* sprite = Get<SpriteRenderer>()) sprite->color = colors::White;
}

void StreetBasketballBehaviour::Describe(Type<StreetBasketballBehaviour>& type) {
    type.Field("ballBg", &StreetBasketballBehaviour::ballBg).Field("glow", &StreetBasketballBehaviour::glow);
}

void StreetBasketballBehaviour::SetColors() {
    blueColor = Color::Bytes(15, 156, 255);
    redColor = Color::Bytes(255, 15, 119);
    blueColorGlow = Color::Bytes(167, 229, 255);
    redColorGlow = Color::Bytes(255, 167, 212);
}

void StreetBasketballBehaviour::ShowColor(int player) {
    if (ballBg) ballBg->color = color;
    // `color` carries only the main colour, so the paler glow has to be chosen by player.
    if (glow) glow->color = player == 1 ? blueColorGlow : redColorGlow;
}

void StreetBasketballBehaviour::Whiten() {
    LastToucherBall::Whiten();
    // Served again, the street ball belongs to nobody until a car touches it.
    lastTouchedPlayer = 0;
    // With the state white again, the next touch by either player raises OnBallTouch, even if the
    // same player had the ball before.
    color = colors::White;
    if (ballBg) ballBg->color = colors::White;
    if (glow) glow->color = colors::White;
    // Takes back the tag from BecomeScoring, so the ball has to be touched again before it counts
    // as a "Football".
    Owner().SetTag("UntaggedBall");
}

}  // namespace kelto

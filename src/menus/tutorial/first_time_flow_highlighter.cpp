/*
 * Puts bouncing arrows next to objects the player should tap and removes them again. Highlight
 * creates an arrow from the template, lists it in highlights and hands it its target; from then on
 * the arrow's own Bounce routine follows that target frame by frame. When the target is gone or
 * inactive, the routine asks the highlighter to destroy the arrow and drop it from the list, while
 * the ResetHighlight without arguments clears all the arrows at once.
 */
#include "menus/tutorial/first_time_flow_highlighter.h"

#include <cmath>

#include "engine/animation/animation_codecs.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "menus/screens/menu_handler.h"

namespace kelto {

KELTO_COMPONENT(ArrowHighlight);
KELTO_COMPONENT(FirstTimeFlowHighlighter);

namespace {
// About 57.3: radians are multiplied by it to get degrees, and degrees divided by it to get
// radians.
constexpr float Degrees = 180 / 3.14159265f;
constexpr int ArrowLayerIndex = 1;  // the menu canvas's child that holds the arrows
}  // namespace

void ArrowHighlight::Describe(Type<ArrowHighlight>& type) {
    type.Field("ArrowTransform", &ArrowHighlight::ArrowTransform, Required)
        .Field("ArrowAnimation", &ArrowHighlight::ArrowAnimation)
        .Field("AnimationAplifier", &ArrowHighlight::AnimationAplifier);
}

// Counts from +x towards +y, so 0 gives (1, 0) and 90 gives (0, 1), up to rounding.
Vec2 ArrowHighlight::Vector2FromAngle(float degrees) {
    return {std::cos(degrees / Degrees), std::sin(degrees / Degrees)};
}

void ArrowHighlight::InitArrow(Vec2 direction, SceneObject& target, float offset) {
    // The unsigned angle from +x: straight up and straight down both turn the graphic a quarter.
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // For (3, 4) the length is 5, and acos(0.6) gives about 53 degrees. The clamp keeps a rounding
    // error from pushing the ratio past 1, where acos yields NaN, and a zero direction takes angle
    // 0 instead of dividing by zero.
    _angle = length > 0 ? std::acos(std::clamp(direction.x / length, -1.f, 1.f)) * Degrees : 0;
    if (ArrowTransform) {
        // Takes the graphic's turn as it stands now, so a second call on the same arrow would add
        // its angle to the first. Highlight calls this once per new arrow.
        _restAngle = ArrowTransform->LocalAngle();
        ArrowTransform->SetLocalAngle(_restAngle + _angle);
    }
    Target = Ref<SceneObject>(target);
    Direction = direction;
    Offset = offset;
    // Started last, because Bounce reads Target, Direction and Offset.
    Start(Bounce());
}

// Objects with a rectangle are placed by the layout from their anchored position, so that is what moves.
void ArrowHighlight::MoveTo(SceneObject& object, Vec3 worldPosition) const {
    auto* rect = object.Get<RectTransform>();
    // Without a rectangle or a parent there is no anchored position to work out, so the world
    // position alone is set.
    if (!rect || !object.Parent()) return object.SetPosition(worldPosition);
    const Vec3 local = object.Parent()->InverseTransformPoint(worldPosition);
    rect->anchoredPosition = {local.x, local.y};
    object.SetPosition(worldPosition);
}

Routine ArrowHighlight::Bounce() {
    // The direction is not normalized here, so its length scales the distance: (1, 0) with offset
    // 10 stands 10 units away, (2, 0) stands 20.
    const Vec3 base{Direction.x * Offset, Direction.y * Offset, 0};
    float t = 0;
    while (Target && Target->ActiveInHierarchy()) {
        MoveTo(Owner(), Target->Position());
        if (ArrowTransform) {
            // With the amplifier at 2, a curve value of 0.5 gives a bounce of 1, which moves an
            // arrow resting at (10, 0) to (11, 0).
            const float bounce = ArrowAnimation.Evaluate(t) * AnimationAplifier;
            const Vec3 at{Direction.x * bounce + base.x, Direction.y * bounce + base.y, 0};
            if (auto* rect = ArrowTransform->Get<RectTransform>()) rect->anchoredPosition = {at.x, at.y};
            ArrowTransform->SetLocalPosition(at);
        }
        // Unscaled time keeps the arrow moving while the game's time is slowed or paused.
        t += Time::UnscaledDelta();
        if (t > 1) t = 0;
        co_await NextFrame();
    }
    // Must stay the last step, since it destroys the object this component belongs to.
    if (auto* highlighter = FirstTimeFlowHighlighter::Instance()) highlighter->ResetHighlight(Owner());
}

void FirstTimeFlowHighlighter::Describe(Type<FirstTimeFlowHighlighter>& type) {
    type.Field("Highlighter", &FirstTimeFlowHighlighter::Highlighter, Required)
        .Field("Parent", &FirstTimeFlowHighlighter::Parent)
        .Operation("ResetHighlight",
                   static_cast<void (FirstTimeFlowHighlighter::*)()>(&FirstTimeFlowHighlighter::ResetHighlight));
}

// Can return null when no menu handler is found; the arrow is then created without a parent.
SceneObject* FirstTimeFlowHighlighter::ArrowParent() {
    // Looked up again whenever the one kept has gone with its menu scene.
    if (!Parent)
        if (auto* handler = World::FindObjectOfType<MenuHandler>())
            Parent = Ref<SceneObject>(handler->Owner().Child(ArrowLayerIndex));
    return Parent.Get();
}

// Earlier arrows stay, so two calls for one target leave two arrows. The direction leads from the
// target to the arrow.
void FirstTimeFlowHighlighter::Highlight(SceneObject* target, float directionX, float directionY, float offset) {
    if (!target || !Highlighter) return;
    SceneObject& arrow = Assets::Instantiate(*Highlighter, {}, ArrowParent());
    arrow.SetPosition(target->Position());
    arrow.SetLocalScale({1, 1, 1});
    // Listed before InitArrow starts the routine, because the routine's end looks the arrow up in
    // this list, and that end comes at once if the target is already inactive.
    highlights.emplace_back(arrow);
    if (auto* pointer = arrow.Get<ArrowHighlight>()) pointer->InitArrow({directionX, directionY}, *target, offset);
}

void FirstTimeFlowHighlighter::ResetHighlight() {
    for (const Ref<SceneObject>& arrow : highlights)
        if (arrow) SceneObject::Destroy(*arrow);
    highlights.clear();
}

// An arrow that is not in the list is left alone. The return right after the erase matters, as
// erasing invalidates the iterator.
void FirstTimeFlowHighlighter::ResetHighlight(SceneObject& arrow) {
    for (auto it = highlights.begin(); it != highlights.end(); ++it) {
        if (it->Get() != &arrow) continue;
        SceneObject::Destroy(arrow);
        highlights.erase(it);
        return;
    }
}

}  // namespace kelto

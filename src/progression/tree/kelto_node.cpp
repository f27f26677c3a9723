/*
 * Moves a tree node through its states and keeps its look in step with them. A node holds two
 * states: status, the logical one, and uiState, the one last drawn by SetUI. An unforced Advance
 * changes only status, so the two differ until NowUnlockable, NowUnlocked or NowFinished compares
 * them, plays the scaling and redraws. Call Advance first and the matching Now method after it,
 * since the latter looks for exactly that one-step gap. SetStatus and a forced Advance redraw at
 * once and leave no gap to animate.
 */
#include "progression/tree/kelto_node.h"

#include "core/utilities/debug.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(GameObjectNode);
KELTO_COMPONENT(KeltoNode);
KELTO_STRUCT(KeltoNodeReward);
KELTO_STRUCT(KeltoNodeRequirement);
KELTO_ENUM_AS(NodeStateEnum, TreeNodeDataObject::NodeStateEnum, Inactive, Locked, Unlockable, Unlocked, Done);
KELTO_ENUM_AS(NodeType, TreeNodeDataObject::NodeType, MissionNode, RewardNode);
KELTO_ENUM_AS(RewardType, KeltoNodeReward::RewardType, Coins, Tickets, UpgradePoints);

namespace {
using State = TreeNodeDataObject::NodeStateEnum;
constexpr float StateAnimationSeconds = 1;
// Shorter run of the refusal curve, used by SelectNotAllowed; NowUnlockable plays the same curve
// through Scale, which takes StateAnimationSeconds.
constexpr float RefusalSeconds = 0.5f;
// Shared by all nodes and never reset here, so numbers run 0, 1, 2 and on for as long as the
// program lives.
int g_sid = 0;
}  // namespace

void GameObjectNode::Describe(Type<GameObjectNode>& type) {
    type.Field("nextNodes", &GameObjectNode::nextNodes).Field("id", &GameObjectNode::id);
}

int GameObjectNode::Sid() {
    return g_sid++;
}

void GameObjectNode::OnEnable() {
    // An id of -1 means none was given yet. The check keeps a described id, and stops a node that
    // is enabled again from taking a second number.
    if (TakesSid() && id == -1) id = Sid();
}

void KeltoNodeReward::Describe(Type<KeltoNodeReward>& type) {
    type.Field("rType", &KeltoNodeReward::rType)
        .Field("amount", &KeltoNodeReward::amount)
        .Field("parameter", &KeltoNodeReward::parameter);
}

void KeltoNodeRequirement::Describe(Type<KeltoNodeRequirement>& type) {
    type.Field("Name", &KeltoNodeRequirement::Name);
}

void KeltoNode::Describe(Type<KeltoNode>& type) {
    type.Field("nodeID", &KeltoNode::nodeID)
        .Field("nodeType", &KeltoNode::nodeType)
        .Field("dataId", &KeltoNode::dataId)
        .Field("nodeCost", &KeltoNode::nodeCost)
        .Field("status", &KeltoNode::status)
        .Field("nodeColor", &KeltoNode::nodeColor)
        .Field("nodeColorLocked", &KeltoNode::nodeColorLocked)
        .Field("locked", &KeltoNode::locked)
        .Field("unlockable", &KeltoNode::unlockable)
        .Field("unlocked", &KeltoNode::unlocked)
        .Field("finished", &KeltoNode::finished)
        .Field("highlight", &KeltoNode::highlight)
        .Field("colorRing", &KeltoNode::colorRing)
        .Field("justUnlockedAnimationObject", &KeltoNode::justUnlockedAnimationObject)
        .Field("justUnlockableAnimationObject", &KeltoNode::justUnlockableAnimationObject)
        .Field("justFinishedAnimationObject", &KeltoNode::justFinishedAnimationObject)
        .Field("requirements", &KeltoNode::requirements)
        .Field("rewards", &KeltoNode::rewards)
        .Field("NowUnlockableAnimationCurve", &KeltoNode::NowUnlockableAnimationCurve)
        .Field("DidNotUnlockAnimationCurve", &KeltoNode::DidNotUnlockAnimationCurve)
        .Operation("SelectNotAllowed", &KeltoNode::SelectNotAllowed);
}

// The node draws over the edges; a marker the trees of the daily trials left behind goes.
void KeltoNode::OnCreate() {
    if (SceneObject* marker = Owner().Find("DailyTrialLocation")) SceneObject::Destroy(*marker);
}

void KeltoNode::OnDisable() {
    // NowFinished switches this effect on for reward nodes and leaves it on, so it is cleared here
    // or it would show again when the node is next enabled.
    if (justFinishedAnimationObject) justFinishedAnimationObject->SetActive(false);
}

// Prefers the anchored position of a UI node; without a RectTransform it falls back to the local
// position and drops z.
Vec2 KeltoNode::TreePosition() const {
    if (const auto* rect = Get<RectTransform>()) return rect->anchoredPosition;
    const Vec3 p = Owner().LocalPosition();
    return {p.x, p.y};
}

void KeltoNode::SetStatus(NodeStateEnum value) {
    status = value;
    SetUI(value);
}

void KeltoNode::Tint(SceneObject* object, Color color) const {
    if (!object) return;
    if (auto* graphic = object->Get<Graphic>()) graphic->color = color;
}

// Draws a state without touching status. All looks go off first, so at most one is on afterwards,
// whichever was showing before.
void KeltoNode::SetUI(NodeStateEnum state) {
    for (const Ref<SceneObject>& look : {locked, unlocked, finished, unlockable})
        if (look) look->SetActive(false);
    SceneObject* object = nullptr;
    bool open = true;
    switch (state) {
        case State::Unlockable: object = unlockable.Get(); break;
        case State::Unlocked: object = unlocked.Get(); break;
        case State::Done: object = finished.Get(); break;
        // Inactive shares the locked look and the locked colour.
        default:
            object = locked.Get();
            open = false;
            break;
    }
    const Color color = open ? nodeColor : nodeColorLocked;
    if (nodeType == NodeType::MissionNode) {
        if (object) object->SetActive(true);
        Tint(object, color);
        Tint(colorRing.Get(), color);
    } else {
        // On a reward node the ring's first child is the part that takes colour. It is hidden
        // while the node is closed, so it is tinted only when open.
        SceneObject* ringFill = colorRing && colorRing->ChildCount() > 0 ? colorRing->Child(0) : nullptr;
        if (ringFill) ringFill->SetActive(open);
        if (object) {
            object->SetActive(true);
            // The colour goes on the look's second child, not on the look itself as for missions;
            // a look with fewer than two children stays untinted.
            Tint(object->ChildCount() > 1 ? object->Child(1) : nullptr, color);
        }
        if (open) Tint(ringFill, color);
    }
    // Recorded last as the drawn state, which the Now methods test to decide whether a change is
    // still to be shown.
    uiState = state;
}

// Takes at most one step per call: a Locked node whose predecessor is Done becomes Unlockable, and
// needs two more calls to reach Done. Force opens a Locked node whatever its predecessors; the
// later steps need no condition.
void KeltoNode::Advance(bool force) {
    switch (status) {
        case State::Locked: {
            bool open = force;
            // One finished predecessor is enough: with three of them and a single Done, the node
            // opens. The cast passes over empty references and nodes of other types. With no
            // predecessors, only force opens it.
            for (const Ref<GameObjectNode>& previous : previousNodes)
                if (const auto* node = dynamic_cast<const KeltoNode*>(previous.Get()); node && node->status == State::Done)
                    open = true;
            if (open) status = State::Unlockable;
            break;
        }
        case State::Unlockable: status = State::Unlocked; break;
        case State::Unlocked: status = State::Done; break;
        case State::Done: return;
        case State::Inactive: break;
    }
    if (force) SetUI(status);
}

void KeltoNode::Scale(const AnimationCurve& curve, std::function<void(bool finished)> done) {
    // The animation evaluates the curve after this call has returned, so the lambda owns a copy
    // instead of referring to the caller's curve.
    const AnimationCurve copy = curve;
    NBBasicAnimations::SimpleTransformScaling(
        &Owner(), StateAnimationSeconds, [copy](float t) { return copy.Evaluate(t); },
        [done = std::move(done)](NBAnimator::AnimationEventType event) {
            const bool finishedNow = event == NBAnimator::AnimationEventType::AnimationFinished;
            if (finishedNow) Debug::Log("Animation Finished Yay!");
            if (done) done(finishedNow);
        });
}

void KeltoNode::NowUnlocked() {
    // Goes on only for a pending step from Unlockable to Unlocked. Once SetUI has run, uiState
    // equals status, so a repeated call does nothing.
    if (status != State::Unlocked || uiState != State::Unlockable) return;
    Scale(NowUnlockableAnimationCurve, nullptr);
    SetUI(status);
}

void KeltoNode::NowUnlockable() {
    if (status == State::Unlockable && uiState == State::Locked) {
        Scale(NowUnlockableAnimationCurve, nullptr);
        SetUI(status);
    } else {
        // Nothing new to show, for instance a node still Locked because no predecessor is Done: it
        // plays the refusal curve and this branch leaves the look alone.
        Scale(DidNotUnlockAnimationCurve, nullptr);
    }
    if (nodeType == NodeType::RewardNode) {
        status = State::Unlocked;
        SetUI(State::Unlocked);
        NowUnlocked();
    }
}

void KeltoNode::NowFinished(NodeAnimationDone animDone) {
    // When no finish is pending this returns without calling animDone, so a caller must not count
    // on the callback to carry on.
    if (status != State::Done || uiState != State::Unlocked) return;
    Scale(NowUnlockableAnimationCurve, [animDone = std::move(animDone)](bool) {
        if (animDone) animDone();
    });
    SetUI(status);
    if (nodeType == NodeType::RewardNode && justFinishedAnimationObject) justFinishedAnimationObject->SetActive(true);
}

// Feedback for a refused selection: only the scale moves, while status and uiState stay as they
// are. Describe also registers it as an operation under its name.
void KeltoNode::SelectNotAllowed() {
    const AnimationCurve copy = DidNotUnlockAnimationCurve;
    NBBasicAnimations::SimpleTransformScaling(&Owner(), RefusalSeconds, [copy](float t) { return copy.Evaluate(t); });
}

}  // namespace kelto

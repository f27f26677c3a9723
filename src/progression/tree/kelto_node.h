#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "save/records/progress_records.h"

namespace kelto {

template <class T>
class Type;

/// A node of a graph laid out as scene objects: the edges leaving it are authored, those arriving are filled in
/// when the graph is first walked.
class GameObjectNode : public Component {
public:
    static void Describe(Type<GameObjectNode>& type);

    const std::vector<Ref<GameObjectNode>>& NextNodes() const { return nextNodes; }
    std::vector<Ref<GameObjectNode>>& PreviousNodes() { return previousNodes; }
    /// The next free number of the plain nodes that have none of their own.
    static int Sid();

    std::vector<Ref<GameObjectNode>> nextNodes;  // in drawing and search order
    std::vector<Ref<GameObjectNode>> previousNodes;
    int id = -1;

protected:
    void OnEnable() override;
    virtual bool TakesSid() const { return true; }
};

/// What a reward node pays when it is claimed.
struct KeltoNodeReward {
    enum class RewardType { Coins = 0, Tickets = 1, UpgradePoints = 2 };
    static void Describe(Type<KeltoNodeReward>& type);

    RewardType RType() const { return rType; }
    int Amount() const { return amount; }
    const std::string& Parameter() const { return parameter; }

    RewardType rType = RewardType::Coins;
    int amount = 0;
    std::string parameter;  // read by nothing
};

/// A requirement that nothing evaluates yet.
struct KeltoNodeRequirement {
    static void Describe(Type<KeltoNodeRequirement>& type);
    bool IsSatisfied() const { return false; }
    std::string Name = "ExampleRequirement";
};

/// A node of a progression tree: a mission to play or a reward to claim, with one look per state. `status` is the
/// state shown now; the saved state lives in the profile and is the tree's to read and write.
class KeltoNode : public GameObjectNode {
public:
    using DescribedBase = GameObjectNode;
    using NodeStateEnum = TreeNodeDataObject::NodeStateEnum;
    using NodeType = TreeNodeDataObject::NodeType;
    using NodeAnimationDone = std::function<void()>;
    static void Describe(Type<KeltoNode>& type);

    int NodeID() const { return nodeID; }
    NodeType NType() const { return nodeType; }
    int DataId() const { return dataId; }
    int NodeCost() const { return nodeCost; }
    NodeStateEnum Status() const { return status; }
    /// Stores the state and shows its look.
    void SetStatus(NodeStateEnum value);
    NodeStateEnum UiState() const { return uiState; }
    const std::vector<KeltoNodeReward>& Rewards() const { return rewards; }
    const std::vector<KeltoNodeRequirement>& Requirements() const { return requirements; }
    SceneObject* ColorRing() const { return colorRing.Get(); }
    SceneObject* LockedLook() const { return locked.Get(); }
    SceneObject* UnlockableLook() const { return unlockable.Get(); }
    SceneObject* UnlockedLook() const { return unlocked.Get(); }
    SceneObject* FinishedLook() const { return finished.Get(); }
    SceneObject* Highlight() const { return highlight.Get(); }
    SceneObject* JustFinishedAnimationObject() const { return justFinishedAnimationObject.Get(); }
    SceneObject* JustUnlockableAnimationObject() const { return justUnlockableAnimationObject.Get(); }
    SceneObject* JustUnlockedAnimationObject() const { return justUnlockedAnimationObject.Get(); }
    /// The node's position in the tree's own units.
    Vec2 TreePosition() const;

    /// Shows the look of a state.
    void SetUI(NodeStateEnum state);
    /// One step forward of the shown state: a locked node opens once a node before it is done (or when forced).
    void Advance(bool force);
    void NowUnlocked();
    void NowUnlockable();
    /// The finish animation, then `animDone`; neither runs unless the node is done and still shows unlocked.
    void NowFinished(NodeAnimationDone animDone);
    /// The wobble of a refused tap.
    void SelectNotAllowed();
    void SetHighlight(bool) {}
    void SetColor(Color color) { nodeColor = color; }

    const AnimationCurve& DidNotUnlockCurve() const { return DidNotUnlockAnimationCurve; }

    int nodeID = -1;
    NodeType nodeType = NodeType::MissionNode;
    int dataId = -1;
    int nodeCost = 2;
    NodeStateEnum status = NodeStateEnum::Locked;

protected:
    void OnCreate() override;
    void OnDisable() override;
    bool TakesSid() const override { return false; }

private:
    void Scale(const AnimationCurve& curve, std::function<void(bool finished)> done);
    void Tint(SceneObject* object, Color color) const;

    NodeStateEnum uiState = NodeStateEnum::Locked;
    Color nodeColor = colors::White;
    Color nodeColorLocked{0.55f, 0.57f, 0.7f, 1};
    Ref<SceneObject> locked, unlockable, unlocked, finished, highlight, colorRing;
    Ref<SceneObject> justUnlockedAnimationObject, justUnlockableAnimationObject, justFinishedAnimationObject;
    std::vector<KeltoNodeRequirement> requirements;
    std::vector<KeltoNodeReward> rewards;
    AnimationCurve NowUnlockableAnimationCurve = AnimationCurve::Linear(0, 1, 1, 1);
    AnimationCurve DidNotUnlockAnimationCurve = AnimationCurve::Linear(0, 1, 1, 1);
};

}  // namespace kelto

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/game/special_event_type.h"
#include "core/kelto_type.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "menus/dialogs/popup.h"
#include "progression/tree/kelto_node.h"
#include "ui/tweens/nb_animator.h"

namespace kelto {

class Button;
class ProgressionBackground;
class RectTransform;
class ScrollRect;
class Text;

/// One progression tree in the progression screen: the rules of its nodes over the saved state (unlocking with
/// tickets, playing a mission, finishing a won one, claiming rewards), its edges, the camera moves that centre a
/// node, the mission popup with its buttons, and the first-time flow's steps inside the tree.
class KeltoTree : public Component {
public:
    using NodeStateEnum = TreeNodeDataObject::NodeStateEnum;
    using NodeType = TreeNodeDataObject::NodeType;
    using ButtonDelegate = std::function<bool()>;
    using MoveDone = NBAnimator::NBAnimationEvent;
    enum class EdgeDrawStyle { none = 0, Direct = 1, Diagonal = 2 };
    static void Describe(Type<KeltoTree>& type);

    KeltoType SType() const { return sType; }
    SpecialEventType EType() const { return eType; }
    KeltoNode* Root() const { return root.Get(); }
    bool MovingToSomewhere() const { return movingToSomewhere; }
    KeltoNode* SelectedNode() const { return _selected.Get(); }
    /// The tree's name in the profile and the analytics: the event's, else the sport's.
    std::string TreeName() const;

    // The screen's shared controls, handed over before `Show`.
    void SetBackgroundButton(Button* button);
    void SetMissionPopup(SceneObject* popup) { missionPopup = Ref<SceneObject>(popup); }
    void SetMissionTooltip(SceneObject* tooltip) { missionTooltip = Ref<SceneObject>(tooltip); }
    void SetPlayButton(SceneObject* button) { playButton = Ref<SceneObject>(button); }
    void SetUnlockButton(SceneObject* button) { unlockButton = Ref<SceneObject>(button); }
    void SetNextMissionButton(SceneObject* button) { nextMissionButton = Ref<SceneObject>(button); }
    void SetUnlockCost(Text* text);
    void SetNodeZoomLocation(SceneObject* point) { nodeZoomLocation = Ref<SceneObject>(point); }
    void SetScrollRect(ScrollRect* scroll);
    Popup* Carselectionpopup() const { return carselectionpopup.Get(); }
    void SetCarselectionpopup(Popup* popup);

    // Saved state; each read creates the record it lacks.
    NodeStateEnum GetNodeState(const KeltoNode& node);
    NodeType GetNodeType(const KeltoNode& node);
    void SetNodeState(const KeltoNode& node, NodeStateEnum state);
    MissionDataObject::MissionStateEnum GetMissionState(int missionId);
    void SetMissionState(int missionId, MissionDataObject::MissionStateEnum state);
    RewardDataObject::RewardStateEnum GetRewardState(int rewardId);
    void SetRewardState(int rewardId, RewardDataObject::RewardStateEnum state);
    int GetLastSelectedNode();
    void SetLastSelectedNode(const KeltoNode& node);

    // The rules.
    /// Finishes a mission won in a match: its node is done and the nodes after it open.
    bool TryToFinishMission(int missionId);
    bool CanGetReward(KeltoNode& node);
    /// Saves the claim and pays at once; only the finish animation and the dialogs wait.
    void ClaimReward(KeltoNode& node);
    void RewardPlayerWith(const KeltoNodeReward& reward, KeltoNode& node);
    void ShowRewardedPopup(const std::vector<KeltoNodeReward>& rewards);
    void MarkAllMissionsDone(KeltoNode& node);
    KeltoNode* FindNode(KeltoNode* start, int id, bool byMission) const;
    KeltoNode* GetFirstUnlockable(KeltoNode* start) const;
    void InitPrevNodes(KeltoNode& node);
    void InitializeNodes(KeltoNode& node);
    void NodeIsDone(KeltoNode& node);
    /// The unlock and play actions of the popup.
    bool UnlockNode(KeltoNode& node);
    bool PlayNode(KeltoNode& node);

    // The view.
    void Show(ProgressionBackground* bg);
    void OnClickNode(KeltoNode& clicked);
    void OnClickBackground();
    void OnClickBackgroundWithDel(std::function<void()> del);
    void OnClickEvent();
    void OnNextMissionClicked();
    bool PopupOpen() const;
    void SetMissionPopupActive(bool active);
    void ShowButtons(bool hideAll);
    void SetupButtons(ButtonDelegate play, ButtonDelegate unlock);
    void SetupButtonsForNodes(KeltoNode& node);
    bool CheckForRecentlyFinishedNode(int nodeID, KeltoNode& node);
    void CenterSelf(int nodeID, MoveDone delToCallAfter);
    void CenterToRoot();
    void CenterToTarget(Vec2 target, Vec2 offset, float zoom, MoveDone targetReached);
    /// The next node-graph walk's nodes, depth first, once per path.
    std::vector<KeltoNode*> NodesDepthFirst() const;

    // The edges.
    void DrawDirectEdgesForTree(SceneObject& renderer, KeltoNode& start);
    void DrawDirectEdgesForUnlocked(SceneObject& renderer, KeltoNode& start);
    void DrawEdgesForFinished(SceneObject& renderer, KeltoNode& start);
    void DrawBackgroundEdges();
    void DrawUnlockedEdges();
    int StartedLineAnimations() const { return startedLineAnimations; }

    // The first-time flow in the tree.
    /// Whether the flow lets this node open now.
    bool FlowAllowsClick(const KeltoNode& node);
    void PlaceFlowHighlight();
    void FlowPopupShown(KeltoNode& node);

    /// A bare edge between two points of the tree, as a stretched picture.
    static void PlaceEdge(SceneObject& edge, Vec2 from, Vec2 to);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine MoveRoutine(Vec2 target, Vec2 offset, float zoom, MoveDone targetReached);
    Routine ZoomRoutine(float ztarget);
    Routine AnimateLine(Ref<SceneObject> line, Vec2 start, Vec2 end, std::function<void()> arrival);
    Routine FlowWatcher();
    void ReachedNode(Ref<KeltoNode> node);
    void Launch(KeltoNode& node);
    void ShowTicketRefill();
    void ShowCharacterSelection(KeltoNode& node);
    void Highlight(SceneObject* target, bool reset);
    Vec2 TreeOffset() const;
    void SetTreeOffset(Vec2 position);
    void SetVerticalScrolling(bool on);
    void CollectDepthFirst(KeltoNode* node, std::vector<KeltoNode*>& out) const;
    int Phase() const;
    void SetPhase(int phase, bool save);
    static KeltoNode* AsNode(const Ref<GameObjectNode>& node);

    SpecialEventType eType = SpecialEventType::None;
    KeltoType sType = KeltoType::Football;
    Ref<KeltoNode> rootTemplate, rewardNodeTemplate, root;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> EdgeRendererBackground, EdgeRendererColored, WeldingSpotObject;
    EdgeDrawStyle EdgeDrawMode = EdgeDrawStyle::Direct;
    Color MissionPopupColor = colors::White;
    std::string Header;  // sprite of the popup's header
    Ref<SceneObject> nodeZoomLocation, missionPopup, missionTooltip, nextMissionButton, playButton, unlockButton;
    Ref<Text> unlockCost;
    Ref<Button> backgroundButton;
    Ref<ProgressionBackground> background;
    Ref<Popup> carselectionpopup;

    bool movingToSomewhere = false;
    int startedLineAnimations = 0;
    int _moveCounter = 0;
    Ref<KeltoNode> _selected;
    float ZoomTarget = 0;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    int nodeThatWasFinished = -1;
    int treeGamePhase = -1;
    bool _nextMissionBound = false;
};

}  // namespace kelto

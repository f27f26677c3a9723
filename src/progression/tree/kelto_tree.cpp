/*
 * Runs a progression tree on screen: it walks a graph of nodes from the root, shows each node's
 * state, and reacts to taps by opening a mission popup, spending tickets, starting a match or
 * paying a reward. Saved states live in the profile and are read and written through the state
 * accessors, while each node's `status` holds what is shown; the two differ on purpose while a
 * finish animation is pending. `Show` sets this up: it initializes the nodes, draws the edges,
 * binds the buttons and moves the view. Moves and zooms are frame routines, and a newer one
 * replaces an older one through shared members. Results of a match arrive through `finishedNode`
 * and `unlockableNodes` on the game manager, which `Show` consumes. The phase of the first-time
 * flow, also kept in the profile, decides which taps are accepted and where the arrow points.
 */
#include "progression/tree/kelto_tree.h"

#include <algorithm>
#include <cmath>

#include "core/data/kelto_mission_template.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/game_phase.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_controller.h"
#include "core/utilities/debug.h"
#include "economy/coins/coin_count_updater.h"
#include "economy/rewards/gained_content_dialogs.h"
#include "economy/tickets/ticket_count_updater.h"
#include "economy/tickets/ticket_manager.h"
#include "engine/base/build_flags.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "progression/missions/new_kelto_mission_manager.h"
#include "progression/tree/progression_background.h"
#include "progression/tree/progression_mission_popup.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(KeltoTree);
KELTO_ENUM_AS(EdgeDrawStyle, KeltoTree::EdgeDrawStyle, none, Direct, Diagonal);

namespace {
using State = TreeNodeDataObject::NodeStateEnum;
using Kind = TreeNodeDataObject::NodeType;
using MissionState = MissionDataObject::MissionStateEnum;
using Reward = RewardDataObject::RewardStateEnum;
using MoveEvent = NBAnimator::AnimationEventType;

// With nodes 200 units apart, a static edge runs from 25 to 175 and is 150 long.
constexpr float EdgePullIn = 25;    // units each static edge stops short of its nodes
constexpr float LinePullIn = 30;    // the same for a growing line
constexpr float LineStep = 6;       // units a growing line gains a frame
constexpr float EdgeThickness = 4;  // units
constexpr float CentreDepth = -50;  // where a centred node stands below the middle, before the zoom
constexpr float OverviewZoom = 0.75f, NodeZoom = 1;
constexpr float MoveSmoothing = 0.25f, ArrivalSpeed = 10, CloseEnough = 0.1f, StallDistance = 0.5f;
constexpr float PopupScaleSeconds = 0.25f, RefusalSeconds = 0.5f;
constexpr float ArrowOffset = 10;

void RequestSave() {
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
}

std::string StateName(State state) {
    return std::string(EnumName(state));
}
}  // namespace

// `root` and both edge renderers are marked Required, yet the methods below still test them for
// null before use. The popup, the buttons and the zoom location are not described here.
void KeltoTree::Describe(Type<KeltoTree>& type) {
    type.Field("eType", &KeltoTree::eType)
        .Field("sType", &KeltoTree::sType)
        .Field("rootTemplate", &KeltoTree::rootTemplate)
        .Field("rewardNodeTemplate", &KeltoTree::rewardNodeTemplate)
        .Field("root", &KeltoTree::root, Required)
        .Field("scrollRect", &KeltoTree::scrollRect)
        .Field("EdgeRendererBackground", &KeltoTree::EdgeRendererBackground, Required)
        .Field("EdgeRendererColored", &KeltoTree::EdgeRendererColored, Required)
        .Field("EdgeDrawMode", &KeltoTree::EdgeDrawMode)
        .Field("WeldingSpotObject", &KeltoTree::WeldingSpotObject)
        .Field("MissionPopupColor", &KeltoTree::MissionPopupColor)
        .Field("Header", &KeltoTree::Header)
        .Operation("OnClickBackground", &KeltoTree::OnClickBackground)
        .Operation("OnClickEvent", &KeltoTree::OnClickEvent)
        .Operation("OnNextMissionClicked", &KeltoTree::OnNextMissionClicked)
        .Operation("CenterToRoot", &KeltoTree::CenterToRoot);
}

// The event type wins over `sType` when it is set. The name is also the key under which the last
// selected node is saved, so renaming an enum entry separates a tree from its saved selection.
std::string KeltoTree::TreeName() const {
    if (eType != SpecialEventType::None) return std::string(EnumName(eType));
    return std::string(EnumName(sType));
}

void KeltoTree::SetBackgroundButton(Button* button) {
    backgroundButton = Ref<Button>(button);
}
void KeltoTree::SetUnlockCost(Text* text) {
    unlockCost = Ref<Text>(text);
}
void KeltoTree::SetScrollRect(ScrollRect* scroll) {
    scrollRect = Ref<ScrollRect>(scroll);
}
void KeltoTree::SetCarselectionpopup(Popup* popup) {
    carselectionpopup = Ref<Popup>(popup);
}

// Gives null for a plain `GameObjectNode`, so callers have to test the result. The recursive walks
// stop at such a node and do not reach what lies behind it.
KeltoNode* KeltoTree::AsNode(const Ref<GameObjectNode>& node) {
    return dynamic_cast<KeltoNode*>(node.Get());
}

int KeltoTree::Phase() const {
    const PlayerDataObject* profile = GameManager::Profile();
    return profile ? profile->gamePhase : 0;
}

// The phase is logged on each call, even when it does not change. Pass false for `save` when the
// caller asks for a save itself afterwards, as `UnlockNode` does.
void KeltoTree::SetPhase(int phase, bool save) {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    profile->gamePhase = phase;
    AnalyticsManager::LogFirstTimeFlow(phase);
    if (save) RequestSave();
}

// ---- Saved state ----

KeltoTree::NodeStateEnum KeltoTree::GetNodeState(const KeltoNode& node) {
    // Reading can write: a node without a record gets one made from its authored id, type, status
    // and data id, and a save is asked for. Once a record exists, its state wins over
    // `node.status`. Without a profile nothing is stored and the node's own status is the answer.
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return node.status;
    if (!profile->NodeStates) profile->NodeStates.emplace();
    if (const Box<TreeNodeDataObject>* record = profile->NodeStates->Find(node.nodeID); record && *record)
        return (*record)->NState;
    profile->NodeStates->Set(node.nodeID, TreeNodeDataObject(node.nodeID, node.nodeType, node.status, node.dataId));
    RequestSave();
    return node.status;
}

KeltoTree::NodeType KeltoTree::GetNodeType(const KeltoNode& node) {
    // Called for its side effect: it makes sure that `NodeStates` and the node's record exist
    // before they are read below. The saved type then wins over the authored one.
    GetNodeState(node);
    const PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return node.nodeType;
    const Box<TreeNodeDataObject>* record = profile->NodeStates->Find(node.nodeID);
    return record && *record ? (*record)->NType : node.nodeType;
}

void KeltoTree::SetNodeState(const KeltoNode& node, NodeStateEnum state) {
    // This read comes first because it also creates the record, which the unchecked `Find` further
    // down depends on.
    const NodeStateEnum saved = GetNodeState(node);
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    // The event carries the state that was asked for, before the reward rule below replaces it.
    if (state != saved) AnalyticsManager::LogEventNodeStateChanged(StateName(state), node.nodeID);
    const NodeType kind = GetNodeType(node);
    // A reward waits as unlocked: it never stores unlockable.
    const NodeStateEnum stored = state == State::Unlockable && kind == Kind::RewardNode ? State::Unlocked : state;
    (*profile->NodeStates->Find(node.nodeID))->NState = stored;
    RequestSave();
}

namespace {

/// The state the profile keeps for an id in one of its records of missions or rewards. A missing record is made
/// with `fallback` and a save is asked for.
template <class Record, class State>
State& StoredState(std::optional<SerializableDictionary<int32_t, Box<Record>>>& records, int id, State fallback,
                   State Record::*member) {
    // The result is a reference into the profile's own record, which lets the setters assign
    // straight through it.
    if (!records) records.emplace();
    const Box<Record>* record = records->Find(id);
    if (!record || !*record) {
        records->Set(id, Record(fallback));
        RequestSave();
        // The first lookup found nothing or an empty box, so the new record has to be looked up
        // again before its member can be returned.
        record = records->Find(id);
    }
    return (*record).operator->()->*member;
}

}  // namespace

MissionDataObject::MissionStateEnum KeltoTree::GetMissionState(int missionId) {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return MissionState::Unplayed;
    return StoredState(profile->MissionStates, missionId, MissionState::Unplayed, &MissionDataObject::MissionState);
}

void KeltoTree::SetMissionState(int missionId, MissionDataObject::MissionStateEnum state) {
    if (PlayerDataObject* profile = GameManager::Profile()) {
        // `StoredState` may first create the record as unplayed; the assignment then overwrites it
        // at once.
        StoredState(profile->MissionStates, missionId, MissionState::Unplayed, &MissionDataObject::MissionState) =
            state;
        RequestSave();
    }
}

RewardDataObject::RewardStateEnum KeltoTree::GetRewardState(int rewardId) {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return Reward::Unclaimed;
    return StoredState(profile->RewardStates, rewardId, Reward::Unclaimed, &RewardDataObject::RewardState);
}

void KeltoTree::SetRewardState(int rewardId, RewardDataObject::RewardStateEnum state) {
    if (PlayerDataObject* profile = GameManager::Profile()) {
        StoredState(profile->RewardStates, rewardId, Reward::Unclaimed, &RewardDataObject::RewardState) = state;
        RequestSave();
    }
}

// Each tree has its own entry, keyed by `TreeName`. The first read stores the root's id, or -1 for
// a tree without a root, and later reads return what `SetLastSelectedNode` wrote.
int KeltoTree::GetLastSelectedNode() {
    PlayerDataObject* profile = GameManager::Profile();
    const int rootId = root ? root->nodeID : -1;
    if (!profile) return rootId;
    if (!profile->LastSelectedNode) profile->LastSelectedNode.emplace();
    const std::string name = TreeName();
    if (const int32_t* id = profile->LastSelectedNode->Find(name)) return *id;
    profile->LastSelectedNode->Set(name, rootId);
    RequestSave();
    return rootId;
}

// Changes the profile in memory only and asks for no save; `UnlockNode` requests one after calling
// it.
void KeltoTree::SetLastSelectedNode(const KeltoNode& node) {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    if (!profile->LastSelectedNode) profile->LastSelectedNode.emplace();
    profile->LastSelectedNode->Set(TreeName(), node.nodeID);
}

// ---- The graph ----

void KeltoTree::CollectDepthFirst(KeltoNode* node, std::vector<KeltoNode*>& out) const {
    // A node is listed before the nodes behind it. No visited set is kept, so a node reached by
    // two paths is listed twice: with A leading to B and C, and both leading to D, the result is
    // A, B, D, C, D. A cycle would recurse without end, so the graph must have none; this holds
    // for the other walks too.
    if (!node) return;
    out.push_back(node);
    for (const Ref<GameObjectNode>& next : node->NextNodes()) CollectDepthFirst(AsNode(next), out);
}

std::vector<KeltoNode*> KeltoTree::NodesDepthFirst() const {
    std::vector<KeltoNode*> nodes;
    CollectDepthFirst(root.Get(), nodes);
    return nodes;
}

// The first match in depth-first order wins. With `byMission` the id is compared with `dataId`,
// otherwise with `nodeID`; both kinds of node take part in either search.
KeltoNode* KeltoTree::FindNode(KeltoNode* start, int id, bool byMission) const {
    if (!start) return nullptr;
    if ((byMission ? start->dataId : start->nodeID) == id) return start;
    for (const Ref<GameObjectNode>& next : start->NextNodes())
        if (KeltoNode* found = FindNode(AsNode(next), id, byMission)) return found;
    return nullptr;
}

KeltoNode* KeltoTree::GetFirstUnlockable(KeltoNode* start) const {
    if (!start) return nullptr;
    // Tests the shown status, not the saved one, so a node kept locked on screen until its
    // animation is passed over.
    if (start->status == State::Unlockable) return start;
    for (const Ref<GameObjectNode>& next : start->NextNodes())
        if (KeltoNode* found = GetFirstUnlockable(AsNode(next))) return found;
    return nullptr;
}

// Fills the backward links that `TryToFinishMission` and `CanGetReward` rely on, so it has to run
// before them. Without these links a finished mission would open nothing after it, while a reward
// would look as if it had nothing before it and could be claimed.
void KeltoTree::InitPrevNodes(KeltoNode& node) {
    for (const Ref<GameObjectNode>& next : node.NextNodes()) {
        KeltoNode* n = AsNode(next);
        if (!n) continue;
        std::vector<Ref<GameObjectNode>>& previous = n->PreviousNodes();
        // A link that is already listed is skipped. This keeps the lists correct when a node is
        // reached by several paths or the method runs again on the same tree.
        const bool listed = std::any_of(previous.begin(), previous.end(),
                                        [&](const Ref<GameObjectNode>& p) { return p.Get() == &node; });
        if (!listed) previous.emplace_back(&node);
        InitPrevNodes(*n);
    }
}

// ---- The rules ----

bool KeltoTree::TryToFinishMission(int missionId) {
    // Turns a won mission into saved node states and opens the nodes behind it; the shown states
    // are left alone. The result is true when the mission is saved as played and a node for it
    // exists in this tree, even if that node was done before.
    if (missionId < 0) return false;
    GameManager* game = GameManager::Instance();
    if (GetMissionState(missionId) != MissionState::Played) {
        // The last mission was not won, so no node may play the finish animation when the tree is
        // shown.
        if (game) game->finishedNode = -1;
        return false;
    }
    KeltoNode* node = FindNode(root.Get(), missionId, true);
    if (!node) return false;
    // Has to precede the write below: once the node is saved as done, this test could no longer
    // tell a fresh win from a repeated one, and the finish animation would not be scheduled.
    if (GetNodeState(*node) != State::Done && game) game->finishedNode = node->nodeID;
    SetNodeState(*node, State::Done);
    for (const Ref<GameObjectNode>& nextRef : node->NextNodes()) {
        KeltoNode* next = AsNode(nextRef);
        if (!next || GetNodeState(*next) != State::Locked) continue;
        // One finished node before it is enough to open a locked node. Claiming a reward is
        // stricter: `CanGetReward` wants all of them done. A reward behind A and B leaves the
        // locked state when A is done, but can be claimed only after B as well.
        bool previousDone = false;
        for (const Ref<GameObjectNode>& previous : next->PreviousNodes())
            if (const KeltoNode* p = AsNode(previous); p && GetNodeState(*p) == State::Done) previousDone = true;
        if (!previousDone) continue;
        SetNodeState(*next, State::Unlockable);
        // Queued so that `InitializeNodes` still shows the node as locked, although it is saved as
        // open, until the growing edge reaches it.
        if (game) game->unlockableNodes.push_back(next->nodeID);
    }
    if (game) game->missionThatWasPlayed = -1;
    return true;
}

// Copies the saved states to the screen, except where an animation still has to show the change.
// It has to run before `Show` clears `unlockableNodes` and before it reads `finishedNode`, since a
// late win found here sets both.
void KeltoTree::InitializeNodes(KeltoNode& node) {
    const State saved = GetNodeState(node);
    GameManager* game = GameManager::Instance();
    if (game && node.nodeID == game->finishedNode) {
        // The node is saved as done but shown as unlocked, because `NodeIsDone` accepts only a
        // node with that status and moves it forward itself.
        node.SetStatus(State::Unlocked);
    } else if (saved != State::Unlocked) {
        const bool waitsForAnimation = game && std::find(game->unlockableNodes.begin(), game->unlockableNodes.end(),
                                                         node.nodeID) != game->unlockableNodes.end();
        node.SetStatus(waitsForAnimation ? State::Locked : saved);
    } else if (GetMissionState(node.dataId) == MissionState::Played) {
        // A mission won while its tree was not shown is finished now.
        if (TryToFinishMission(node.dataId)) RequestSave();
        node.SetStatus(State::Unlocked);
    } else {
        node.SetStatus(State::Unlocked);
    }
    // The nodes behind come last, so those opened by a late win just above are already in
    // `unlockableNodes` when their turn comes and start out locked.
    for (const Ref<GameObjectNode>& next : node.NextNodes())
        if (KeltoNode* n = AsNode(next)) InitializeNodes(*n);
}

// Plays on screen what `TryToFinishMission` has already saved. The guard makes a second call for
// the same node harmless once its shown status has moved on.
void KeltoTree::NodeIsDone(KeltoNode& node) {
    if (node.status != State::Unlocked) return;
    Debug::Log("Node is now finished");
    // Must come before `NowFinished`, which runs only for a node whose status is done while its
    // look is still the unlocked one.
    node.Advance(false);
    node.NowFinished(nullptr);
    for (const Ref<GameObjectNode>& next : node.NextNodes())
        if (KeltoNode* n = AsNode(next); n && n->status == State::Locked) n->Advance(false);
    // The lines grow towards the next nodes, and each calls `NowUnlockable` on its node on
    // arrival.
    if (EdgeRendererColored) DrawEdgesForFinished(*EdgeRendererColored, node);
    OnClickBackground();
    OnClickBackground();
    if (backgroundButton) backgroundButton->interactable = false;
    RequestSave();
}

// Decides by saved states, not by what is shown. A reward with nothing before it can be claimed
// straight away; one claimed earlier is refused even if its node state was set back.
bool KeltoTree::CanGetReward(KeltoNode& node) {
    if (GetNodeType(node) != Kind::RewardNode) return false;
    if (GetRewardState(node.dataId) == Reward::Claimed) return false;
    for (const Ref<GameObjectNode>& previous : node.PreviousNodes())
        if (const KeltoNode* p = AsNode(previous); p && GetNodeState(*p) != State::Done) return false;
    return true;
}

void KeltoTree::ClaimReward(KeltoNode& node) {
    SetRewardState(node.dataId, Reward::Claimed);
    SetNodeState(node, State::Done);
    // The rewards are paid and written with the claim, so a claim is never saved unpaid; only their showing waits
    // for the finish animation.
    const std::vector<KeltoNodeReward> rewards = node.Rewards();
    for (const KeltoNodeReward& reward : rewards) RewardPlayerWith(reward, node);
    RequestSave();
    node.Advance(false);
    // Repeats the condition under which `NowFinished` runs. When it does not hold, `NowFinished`
    // would drop its callback, so the dialog is shown directly instead and the player still sees
    // the reward.
    const bool animates = node.status == State::Done && node.UiState() == State::Unlocked;
    Ref<KeltoTree> self(this);
    auto show = [self, rewards] {
        if (self) self->ShowRewardedPopup(rewards);
    };
    if (animates)
        node.NowFinished(show);
    else
        show();
}

// Pays one reward; without a profile nothing is paid. The node serves only to give the ticket
// counter a position to start from, while coins pass the origin.
void KeltoTree::RewardPlayerWith(const KeltoNodeReward& reward, KeltoNode& node) {
    PlayerDataObject* profile = GameManager::Profile();
    if (!profile) return;
    Debug::Log("=====" + std::string(EnumName(reward.RType())));
    switch (reward.RType()) {
        case KeltoNodeReward::RewardType::Coins:
            Debug::Log("====PlayerData.coins :" + std::to_string(profile->coins()));
            Debug::Log("====add coins :" + std::to_string(reward.Amount()));
            ResourceManager::AddCoins(reward.Amount(), "KeltoTree");
            Debug::Log("====PlayerData.coins :" + std::to_string(profile->coins()));
            CoinCountUpdater::CoinsAddedFrom({0, 0, 0});
            break;
        case KeltoNodeReward::RewardType::Tickets:
            ResourceManager::AddTickets(reward.Amount(), "KeltoTree");
            TicketCountUpdater::TicketsAddedFrom(node.Owner().Position());
            break;
        case KeltoNodeReward::RewardType::UpgradePoints: break;
    }
}

void KeltoTree::ShowRewardedPopup(const std::vector<KeltoNodeReward>& rewards) {
    // Only shows what `RewardPlayerWith` has paid, so running or missing it changes no balance.
    // The `Feel_Good` event is tied to the coins dialog: without the dialog it is not sent.
    for (const KeltoNodeReward& reward : rewards) {
        switch (reward.RType()) {
            case KeltoNodeReward::RewardType::Coins:
                if (auto* dialog = DialogManager::GetDialog<CoinsPurchasedDialog>())
                    dialog->Show(reward.Amount(), [] { NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Feel_Good); });
                break;
            case KeltoNodeReward::RewardType::Tickets: Debug::Log("Ticket reward popup not implemented"); break;
            case KeltoNodeReward::RewardType::UpgradePoints:
                Debug::Log("UpgradePoints reward popup not implemented");
                break;
        }
    }
}

// Changes saved data only; the screen follows at the next `InitializeNodes`. Rewards are not
// claimed: `SetNodeState` stores them as unlocked, and the reward record is left alone, so an
// already claimed one stays claimed.
void KeltoTree::MarkAllMissionsDone(KeltoNode& node) {
    if (node.nodeType == Kind::RewardNode) {
        SetNodeState(node, State::Unlockable);
    } else {
        SetNodeState(node, State::Done);
        SetMissionState(node.dataId, MissionState::Played);
    }
    for (const Ref<GameObjectNode>& next : node.NextNodes())
        if (KeltoNode* n = AsNode(next)) MarkAllMissionsDone(*n);
}

bool KeltoTree::UnlockNode(KeltoNode& node) {
    TicketManager* tickets = TicketManager::Instance();
    // Payment comes first, so when there are too few tickets the refill popup opens and neither
    // the node nor the profile's node states have changed.
    if (!tickets || !tickets->UseTickets(node.nodeCost)) {
        ShowTicketRefill();
        return false;
    }
    node.Advance(false);
    node.NowUnlocked();
    // Follows `Advance` because the choice of button depends on the selected node's shown status:
    // now that it is unlocked, play replaces unlock. The play action was already attached by
    // `OnClickNode`.
    ShowButtons(false);
    SetLastSelectedNode(node);
    SetNodeState(node, State::Unlocked);
    if (Phase() == GamePhase::UnlockANode) {
        // Not saved here, since the request at the end covers the phase, the node state and the
        // selection together.
        SetPhase(GamePhase::NodeUnlocked, false);
        Highlight(playButton.Get(), true);
    }
    RequestSave();
    return true;
}

void KeltoTree::ShowTicketRefill() {
    MenuHandler* handler = World::FindObjectOfType<MenuHandler>();
    Popup* popup = handler ? handler->GetPopup(Popups::Iap) : nullptr;
    if (!popup) return;
    LocalizationManager* texts = LocalizationManager::Instance();
    // Without a localization manager the key itself is shown, so the popup still opens.
    auto text = [texts](std::string_view key) { return texts ? texts->GetString(key) : std::string(key); };
    Ref<Popup> self(popup);
    // The first callback only closes the popup. The second closes it and sends the purchase event,
    // and only then is the purchase logged as started; opening the popup is logged separately
    // below.
    popup->Init(
        text("iap_ticket_refill"), text("iap_ticket_refill_desc"), "", "", "", std::nullopt, {0, 0},
        [self] {
            if (self) self->Hide();
        },
        [self] {
            if (self) self->Hide();
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::BuyItem,
                                               std::vector<std::string>{"sku_refresh_tickets", "KeltoTree"});
            AnalyticsManager::LogEventProduct("KeltoTree", AnalyticsManager::ProductStateEnum::PurchaseStarted,
                                              "sku_refresh_tickets");
        },
        -1);
    handler->ShowPopup(*popup, false);
    AnalyticsManager::LogEventProduct("KeltoTree", AnalyticsManager::ProductStateEnum::PurchaseOpened,
                                      "sku_refresh_tickets");
}

void KeltoTree::Launch(KeltoNode& node) {
    // Saved before the scene changes, so the flow does not fall back to the previous phase if the
    // match is left.
    if (Phase() == GamePhase::NodeUnlocked && node.status == State::Unlocked)
        SetPhase(GamePhase::TreeMatchPlayed, true);
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->matchSettings.gameMode = GameMode::FootballMission;
    // After the match the menus open on this tree again.
    game->initialMenuOrder = {Menus::GameModesMenu, Menus::Main, Menus::NewProgressionMenu};
    if (auto* scenes = SceneController::Instance())
        scenes->LoadScene("Game");
    else
        World::LoadScene("Game");
    game->activeScene = GameManager::Scenes::Main;
}

// True means the tap was handled, either by starting the match or by opening the car selection;
// false means that the mission or the game manager was missing.
bool KeltoTree::PlayNode(KeltoNode& node) {
    auto* missions = NewKeltoMissionManager::Instance();
    const KeltoMissionTemplate* mission = missions ? missions->LoadMission(node.dataId) : nullptr;
    GameManager* game = GameManager::Instance();
    if (!mission || !game) return false;
    // A mission with a `CarsForP1` rule sets the player's cars itself, so the selection is skipped
    // however many are owned.
    const bool ownCars = std::any_of(
        mission->missionSettings.begin(), mission->missionSettings.end(),
        [](const KeltoMissionSetting& rule) { return rule.MissionSettingType == KeltoMissionSettingType::CarsForP1; });
    const PlayerDataObject& profile = game->PlayerData();
    const size_t owned = profile.openCarIds ? profile.openCarIds->Count() : 0;
    // Exactly one open car leaves nothing to choose, so the match starts with car 0. With three
    // open cars, or with no list of open cars at all, the selection popup opens and the rest
    // happens in its confirm callback.
    if (!ownCars && owned != 1) {
        ShowCharacterSelection(node);
        return true;
    }
    Launch(node);
    if (!ownCars) game->matchSettings.p1Car = 0;
    SetLastSelectedNode(node);
    game->missionThatWasPlayed = node.dataId;
    return true;
}

void KeltoTree::ShowCharacterSelection(KeltoNode& node) {
    MenuHandler* handler = World::FindObjectOfType<MenuHandler>();
    Popup* popup = handler ? handler->GetPopup(Popups::CharacterSelect) : nullptr;
    if (!popup) return;
    // Remembered while the selection is open; both callbacks clear it again.
    carselectionpopup = Ref<Popup>(popup);
    Ref<Popup> shown(popup);
    Ref<KeltoTree> self(this);
    Ref<KeltoNode> target(&node);
    popup->Init(
        "", "", "", "", "", std::nullopt, {0, 0},
        [shown, self] {
            if (shown) shown->Hide();
            if (self) self->carselectionpopup = {};
        },
        [shown, self, target] {
            GameManager* game = GameManager::Instance();
            if (!self || !target || !game) return;
            // The choice is read from `matchSettings` at the moment of confirming, so the popup
            // has to have written it there by then.
            const int car = game->matchSettings.p1Car;
            const auto& owned = game->PlayerData().openCarIds;
            // Car 0 needs no ownership; others must be among the open cars. With 3 and 5 open,
            // confirming car 7 does nothing and the popup stays up for another choice.
            if (car != 0 && !(owned && owned->Contains(car))) return;
            self->carselectionpopup = {};
            if (shown) shown->Hide();
            self->Launch(*target);
            // These two lines match the end of `PlayNode`; `missionThatWasPlayed` records which
            // mission the coming match belongs to.
            self->SetLastSelectedNode(*target);
            game->missionThatWasPlayed = target->dataId;
        },
        -1);
    handler->ShowPopup(*popup, false);
}

// ---- The view ----

Vec2 KeltoTree::TreeOffset() const {
    // Reads the place that `SetTreeOffset` writes, the anchored position if there is a
    // `RectTransform` and the local position otherwise. The two have to agree, as `MoveRoutine`
    // measures its progress by reading back what it wrote.
    if (const auto* rect = Get<RectTransform>()) return rect->anchoredPosition;
    const Vec3 p = Owner().LocalPosition();
    return {p.x, p.y};
}

void KeltoTree::SetTreeOffset(Vec2 position) {
    if (auto* rect = Get<RectTransform>())
        rect->anchoredPosition = position;
    else
        Owner().SetLocalPosition({position.x, position.y, 0});
}

void KeltoTree::SetVerticalScrolling(bool on) {
    if (scrollRect) {
        scrollRect->vertical = on;
        // Stops a scroll in progress as well, so that it does not pull against the move that
        // usually follows.
        if (!on) scrollRect->StopMovement();
    }
}

// Prepares the tree each time it is opened. The order matters: node states come first because a
// late win may set `finishedNode` and fill `unlockableNodes`, the edges and looks depend on both,
// and both are cleared only after their last use.
void KeltoTree::Show(ProgressionBackground* bg) {
    SetVerticalScrolling(false);
    if (scrollRect) {
        scrollRect->content = Ref<RectTransform>(Get<RectTransform>());
        SetTreeOffset({0, 0});
        scrollRect->SetNormalizedPosition({0.5f, 0});
    }
    background = Ref<ProgressionBackground>(bg);
    if (bg) bg->InitProgressionBackground(scrollRect.Get());
    if (root) InitializeNodes(*root);
    // The template is itself a child of the parent, so a count of at most one means that no edges
    // have been drawn yet. Opening the tree again therefore does not stack a second set on the
    // first.
    if (EdgeDrawMode == EdgeDrawStyle::Direct && EdgeRendererBackground && EdgeRendererBackground->Parent() &&
        EdgeRendererBackground->Parent()->ChildCount() <= 1 && root)
        DrawDirectEdgesForTree(*EdgeRendererBackground, *root);
    RequestSave();
    GameManager* game = GameManager::Instance();
    // `InitializeNodes` has read the list by now. Left in place, it would show the same nodes as
    // locked again at the next opening.
    if (game) game->unlockableNodes.clear();
    if (EdgeDrawMode == EdgeDrawStyle::Direct && EdgeRendererColored && EdgeRendererColored->Parent() &&
        EdgeRendererColored->Parent()->ChildCount() <= 1 && root)
        DrawDirectEdgesForUnlocked(*EdgeRendererColored, *root);
    if (root) SetupButtonsForNodes(*root);
    if (backgroundButton) backgroundButton->interactable = false;
    // The flag keeps repeated openings from adding the handler again; unlike the node buttons,
    // this button is not cleared first.
    if (!_nextMissionBound && nextMissionButton)
        if (auto* button = nextMissionButton->Get<Button>()) {
            button->onClick.Add(*this, [this] { OnNextMissionClicked(); });
            _nextMissionBound = true;
        }
    // Copied because the member is reset below, while the callback may run many frames later.
    const int finished = game ? game->finishedNode : -1;
    Ref<KeltoTree> self(this);
    MoveDone after = nullptr;
    // The event is not looked at, so the finish is shown even when another move cancels this one.
    if (finished >= 0)
        after = [self, finished](MoveEvent) {
            if (self && self->root) self->CheckForRecentlyFinishedNode(finished, *self->root);
        };
    CenterSelf(GetLastSelectedNode(), after);
    SetVerticalScrolling(true);
    if (game) game->finishedNode = -1;
    // No phase equals -1, so `FlowWatcher` handles the current phase in its first pass.
    treeGamePhase = -1;
    Start(FlowWatcher());
    PlaceFlowHighlight();
}

void KeltoTree::SetupButtonsForNodes(KeltoNode& node) {
    if (auto* button = node.Get<Button>()) {
        // Clearing first keeps one handler per node, although `Show` runs repeatedly and a node
        // with several incoming edges is visited several times. Otherwise one tap would call
        // `OnClickNode` more than once.
        button->onClick.Clear();
        Ref<KeltoNode> target(&node);
        button->onClick.Add(*this, [this, target] {
            if (target) OnClickNode(*target);
        });
    }
    for (const Ref<GameObjectNode>& next : node.NextNodes())
        if (KeltoNode* n = AsNode(next)) SetupButtonsForNodes(*n);
}

// Looks for the node and plays its finish, but only if the profile has it as done. True means it
// was found and handled, which ends the search in the other branches.
bool KeltoTree::CheckForRecentlyFinishedNode(int nodeID, KeltoNode& node) {
    if (node.nodeID == nodeID) {
        if (GetNodeState(node) != State::Done) return false;
        NodeIsDone(node);
        return true;
    }
    for (const Ref<GameObjectNode>& next : node.NextNodes())
        if (KeltoNode* n = AsNode(next); n && CheckForRecentlyFinishedNode(nodeID, *n)) return true;
    return false;
}

void KeltoTree::OnClickNode(KeltoNode& clicked) {
    if (!FlowAllowsClick(clicked)) {
        // Copied into the scaling function, which is still evaluated after this call has returned.
        const AnimationCurve curve = clicked.DidNotUnlockCurve();
        NBBasicAnimations::SimpleTransformScaling(&clicked.Owner(), RefusalSeconds,
                                                  [curve](float t) { return curve.Evaluate(t); });
        return;
    }
    // Rewards open no popup: the view moves first and the claim follows. With a selection, the
    // open popup is closed on the way. In both cases only a finished move claims, so a cancelled
    // one leaves the reward waiting for another tap.
    if (GetNodeType(clicked) == Kind::RewardNode) {
        if (!CanGetReward(clicked)) return;
        Ref<KeltoTree> self(this);
        Ref<KeltoNode> target(&clicked);
        if (_selected) {
            OnClickBackgroundWithDel([self, target] {
                Debug::Log("====OnClickBackgroundWithDel");
                if (self && target) self->ClaimReward(*target);
            });
        } else {
            const Vec2 at = clicked.TreePosition();
            CenterToTarget(at, {at.x, CentreDepth}, NodeZoom, [self, target](MoveEvent event) {
                if (event != MoveEvent::AnimationFinished) return;
                Debug::Log("====AnimationFinished");
                if (self && target) self->ClaimReward(*target);
            });
        }
        return;
    }
    if (_selected.Get() == &clicked) {
        // Another tap on the selected node does nothing in a normal build. In a debug build it
        // wins the mission on the spot: the states are saved, then the shown status is set to
        // unlocked because `NodeIsDone` starts from there.
        if (IsDebugBuild() && GetNodeState(clicked) == State::Unlocked) {
            SetMissionState(clicked.dataId, MissionState::Played);
            TryToFinishMission(clicked.dataId);
            clicked.SetStatus(State::Unlocked);
            NodeIsDone(clicked);
        }
        return;
    }
    auto* missions = NewKeltoMissionManager::Instance();
    const KeltoMissionTemplate* mission = missions ? missions->GetMission(clicked.dataId) : nullptr;
    if (!mission) {
        // Nothing to fill the popup from: the node is an authoring fault, and no popup opens.
        Debug::LogError("Node " + std::to_string(clicked.nodeID) + " of the " + TreeName() + " tree has no mission " +
                        std::to_string(clicked.dataId));
        return;
    }
    // Set before the move starts, since `ReachedNode` compares against it to find out whether this
    // tap is still the current one.
    _selected = Ref<KeltoNode>(&clicked);
    SetMissionPopupActive(false);
    ShowButtons(true);
    Vec2 zoomAt{0, 0};
    if (nodeZoomLocation && Owner().Parent()) {
        const Vec3 local = Owner().Parent()->InverseTransformPoint(nodeZoomLocation->Position());
        // Only x is taken, converted to the space of the tree's parent; y stays 0, so the node
        // ends up at mid-height beside the popup.
        zoomAt.x = local.x;
    }
    const State saved = GetNodeState(clicked);
    Ref<KeltoTree> self(this);
    Ref<KeltoNode> target(&clicked);
    ButtonDelegate play, unlock;
    // An unlockable node gets both actions. Only the unlock button is visible at first, but after
    // a successful unlock the play button appears without being bound again.
    if (saved != State::Locked) play = [self, target] { return self && target && self->PlayNode(*target); };
    if (saved == State::Unlockable) unlock = [self, target] { return self && target && self->UnlockNode(*target); };
    if (unlockCost) unlockCost->SetText(std::to_string(clicked.nodeCost));
    if (missionPopup)
        if (auto* popup = missionPopup->Get<NewProgressionMissionPopup>()) {
            LocalizationManager* texts = LocalizationManager::Instance();
            std::string title = texts ? texts->GetString(mission->missionName) : mission->missionName;
            if (IsDebugBuild()) title = std::to_string(clicked.nodeID) + " : " + title;
            const std::string description =
                texts ? texts->GetString(mission->missionDescrption) : mission->missionDescrption;
            popup->Initialize(MissionPopupColor, "", title, description, {}, Header, clicked.nodeCost, clicked.dataId);
        }
    SetupButtons(play, unlock);
    // Closing the popup above may have placed the arrow on a node; it is removed for the duration
    // of the move and `FlowPopupShown` places the next one.
    if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
    SetVerticalScrolling(false);
    CenterToTarget(clicked.TreePosition(), zoomAt, NodeZoom, [self, target](MoveEvent event) {
        if (event != MoveEvent::AnimationFinished || !self || !target) return;
        self->ReachedNode(target);
    });
}

void KeltoTree::ReachedNode(Ref<KeltoNode> node) {
    // Another node may have been selected, or the selection cleared, during the move. The late
    // arrival is then ignored instead of opening the popup for the wrong node.
    if (!node || _selected.Get() != node.Get()) return;
    SetMissionPopupActive(true);
    if (backgroundButton) backgroundButton->interactable = true;
    ShowButtons(false);
    if (!missionPopup) return;
    Ref<KeltoTree> self(this);
    NBBasicAnimations::SimpleTransformScaling(
        missionPopup.Get(), PopupScaleSeconds, NBBasicAnimations::Linear(0, 1), [self, node](MoveEvent event) {
            // The screen may have been left while the popup grew: then there is nothing to point at.
            if (event != MoveEvent::AnimationFinished || !self || !node || !self->PopupOpen()) return;
            self->FlowPopupShown(*node);
        });
}

bool KeltoTree::PopupOpen() const {
    return missionPopup && missionPopup->ActiveSelf();
}

void KeltoTree::SetMissionPopupActive(bool active) {
    if (missionPopup) missionPopup->SetActive(active);
    // With the popup gone, the arrow goes back from its buttons to a node of the tree, if the
    // phase calls for one.
    if (!active) PlaceFlowHighlight();
}

void KeltoTree::OnClickBackground() {
    OnClickBackgroundWithDel(nullptr);
}

// Closes the popup and returns to the overview, then runs `del`. If the popup is not open, or the
// move is cancelled, `del` is not run.
void KeltoTree::OnClickBackgroundWithDel(std::function<void()> del) {
    if (!PopupOpen()) return;
    SetMissionPopupActive(false);
    if (backgroundButton) backgroundButton->interactable = false;
    KeltoNode* selected = _selected.Get();
    // Has to be read before the selection is cleared below.
    const Vec2 at = selected ? selected->TreePosition() : Vec2{0, 0};
    Ref<KeltoTree> self(this);
    CenterToTarget(at, {at.x, CentreDepth}, OverviewZoom, [self, del](MoveEvent event) {
        if (event != MoveEvent::AnimationFinished || !self) return;
        self->SetVerticalScrolling(true);
        self->ShowButtons(false);
        if (del) del();
    });
    _selected = {};
    // Hides the buttons during the move; on arrival `ShowButtons(false)` finds no selection and
    // offers the next mission button.
    ShowButtons(true);
}

void KeltoTree::OnClickEvent() {
    Debug::Log("OnClickEvent Sent");
    OnClickBackground();
}

void KeltoTree::OnNextMissionClicked() {
    Debug::Log("Select Next Mission in line");
}

void KeltoTree::SetupButtons(ButtonDelegate play, ButtonDelegate unlock) {
    for (auto [object, action] : {std::pair{playButton.Get(), play}, std::pair{unlockButton.Get(), unlock}}) {
        Button* button = object ? object->Get<Button>() : nullptr;
        if (!button) continue;
        // Removes the actions of the node selected before. An empty delegate then leaves its
        // button without any, as for a locked node.
        button->onClick.Clear();
        // Undoes the disabling that `FlowPopupShown` applies to the play button in one phase of
        // the flow.
        button->interactable = true;
        if (action) button->onClick.Add(*this, [action] { action(); });
    }
}

// False does not mean that all buttons are shown: it picks by selection. No selection gives next
// mission, a locked node nothing, an unlockable one unlock, and an unlocked or done one play.
void KeltoTree::ShowButtons(bool hideAll) {
    auto show = [](const Ref<SceneObject>& object, bool on) {
        if (object) object->SetActive(on);
    };
    if (hideAll) {
        show(playButton, false);
        show(unlockButton, false);
        show(nextMissionButton, false);
        return;
    }
    KeltoNode* selected = _selected.Get();
    if (!selected) {
        show(playButton, false);
        show(unlockButton, false);
        show(nextMissionButton, true);
    } else if (selected->status == State::Locked) {
        show(playButton, false);
        show(unlockButton, false);
        show(nextMissionButton, false);
    } else if (selected->status == State::Unlockable) {
        show(playButton, false);
        show(unlockButton, true);
        show(nextMissionButton, false);
    } else {
        show(playButton, true);
        show(unlockButton, false);
        show(nextMissionButton, false);
    }
}

void KeltoTree::OnDisable() {
    // Closes the popup at once, without the move that `OnClickBackgroundWithDel` would start, and
    // leaves scrolling on and nothing selected for the next opening.
    if (PopupOpen()) {
        SetMissionPopupActive(false);
        if (backgroundButton) backgroundButton->interactable = false;
        SetVerticalScrolling(true);
        ShowButtons(false);
        _selected = {};
        ShowButtons(true);
    }
    if (scrollRect) scrollRect->SetNormalizedPosition({0.5f, 0});
}

void KeltoTree::OnDestroy() {
    // Makes a move still in progress see itself as replaced.
    ++_moveCounter;
}

void KeltoTree::CenterSelf(int nodeID, MoveDone delToCallAfter) {
    // An unknown id, such as -1, falls back to the root. The target and the offset share the same
    // x, so sideways they cancel out and the tree stays centred; only its height changes.
    KeltoNode* target = FindNode(root.Get(), nodeID, false);
    if (!target) target = root.Get();
    const Vec2 at = target ? target->TreePosition() : Vec2{0, 0};
    Ref<KeltoTree> self(this);
    CenterToTarget(at, {at.x, CentreDepth}, OverviewZoom, [delToCallAfter](MoveEvent event) {
        if (delToCallAfter) delToCallAfter(event);
    });
}

void KeltoTree::CenterToRoot() {
    CenterSelf(root ? root->nodeID : -1, nullptr);
}

void KeltoTree::CenterToTarget(Vec2 target, Vec2 offset, float zoom, MoveDone targetReached) {
    Start(MoveRoutine(target, offset, zoom, std::move(targetReached)));
}

// Glides the tree until the target point lies at the offset, and zooms at the same time. The
// callback gets a single event: finished once the tree has nearly come to rest, or cancelled if a
// newer move took over before that.
Routine KeltoTree::MoveRoutine(Vec2 target, Vec2 offset, float zoom, MoveDone targetReached) {
    // Both points are scaled because the tree itself will be. For a node at (120, 300) with offset
    // (120, -50) and zoom 0.75, the target becomes (90, 225) and the offset (90, -37.5), so the
    // destination is (0, -262.5).
    target = target * zoom;
    offset = offset * zoom;
    // Each move takes a new number. An older routine notices the mismatch and ends, so two moves
    // do not write the position against each other for long.
    const int move = ++_moveCounter;
    Vec2 speed{0, 0};
    const Vec2 destination = offset - target;
    float previous = (destination - TreeOffset()).Length();
    float current = previous;
    float check = 1;
    Vec2 stall = TreeOffset();
    bool reported = false;
    auto report = [&](MoveEvent event) {
        if (reported) return;
        reported = true;
        if (targetReached) targetReached(event);
    };
    Start(ZoomRoutine(zoom));
    // Already there: the callback still has to be called, since callers hang the popup or the
    // claim on it.
    if (current < CloseEnough) {
        SetTreeOffset(destination);
        movingToSomewhere = false;
        report(MoveEvent::AnimationFinished);
        co_return;
    }
    bool overshotOrStalled = false;
    while (current >= CloseEnough && move == _moveCounter) {
        movingToSomewhere = !reported;
        // Unscaled time keeps the view moving when the game's time scale is slowed or zero.
        const float dt = Time::UnscaledDelta();
        Vec2 position = TreeOffset();
        position.x = SmoothDamp(position.x, destination.x, speed.x, MoveSmoothing, dt);
        position.y = SmoothDamp(position.y, destination.y, speed.y, MoveSmoothing, dt);
        SetTreeOffset(position);
        // Reports before the exact arrival, as the last units of a damped move take long.
        // `SmoothDamp` has updated the speed by now, so the starting value of zero is not what is
        // tested.
        if (!reported && (speed).Length() <= ArrivalSpeed) {
            report(MoveEvent::AnimationFinished);
            movingToSomewhere = false;
        }
        const float now = (destination - TreeOffset()).Length();
        // The distance grew, so the tree passed the destination or was pushed away; the move ends
        // and snaps below.
        if (now > previous) {
            overshotOrStalled = true;
            break;
        }
        check -= dt;
        co_await NextFrame();
        // A newer move may have started during the wait; its position must not be judged or
        // changed here.
        if (move != _moveCounter) break;
        previous = current;
        current = (destination - TreeOffset()).Length();
        // About once a second the progress is checked. Less than half a unit since the last check
        // means that something holds the tree in place, and without this exit the loop could run
        // on and the callback might not come.
        if (check <= 0) {
            check = 1;
            if ((TreeOffset() - stall).Length() < StallDistance) {
                overshotOrStalled = true;
                break;
            }
            stall = TreeOffset();
        }
    }
    if (overshotOrStalled) report(MoveEvent::AnimationFinished);
    // Only the newest move may snap to its destination. In a replaced one the cancel event goes
    // out only if no finish was reported earlier.
    if (move == _moveCounter) {
        SetTreeOffset(destination);
        movingToSomewhere = false;
        report(MoveEvent::AnimationFinished);
    } else {
        report(MoveEvent::AnimationCancelled);
    }
}

// `ZoomTarget` is shared between the routines: a request for the current target leaves the running
// zoom to finish, and a new target makes the older loop end without snapping.
Routine KeltoTree::ZoomRoutine(float ztarget) {
    if (ZoomTarget == ztarget) co_return;
    ZoomTarget = ztarget;
    Vec3 speed{0, 0, 0};
    while (ZoomTarget == ztarget && Owner().LocalScale().x != ztarget) {
        const Vec3 scale = SmoothDamp(Owner().LocalScale(), Vec3{ztarget, ztarget, ztarget}, speed, MoveSmoothing,
                                      Time::UnscaledDelta());
        Owner().SetLocalScale(scale);
        if ((speed).Length() < 0.01f) break;
        co_await NextFrame();
    }
    // The loop stops when the change becomes too slow to see, so the exact scale is set here,
    // unless another zoom has taken over.
    if (ZoomTarget == ztarget) Owner().SetLocalScale({ztarget, ztarget, ztarget});
    co_await NextFrame();
}

// ---- Edges ----

void KeltoTree::PlaceEdge(SceneObject& edge, Vec2 from, Vec2 to) {
    // The pivot sits at the left end, so the edge starts at `from`, stretches by its width and
    // turns around that point. From (0, 0) to (30, 40) it gets a width of 50 and an angle of about
    // 53 degrees.
    const Vec2 d = to - from;
    if (auto* rect = edge.Get<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->anchoredPosition = from;
        rect->sizeDelta = {(d).Length(), EdgeThickness};
    }
    edge.SetLocalAngle(std::atan2(d.y, d.x) * 180 / 3.14159265f);
}

namespace {
Vec2 Unit(Vec2 v) {
    // Two nodes at the same place give a zero vector rather than a division by zero.
    const float length = (v).Length();
    return length > 0 ? v / length : Vec2{0, 0};
}
}  // namespace

void KeltoTree::DrawDirectEdgesForTree(SceneObject& renderer, KeltoNode& start) {
    for (const Ref<GameObjectNode>& nextRef : start.NextNodes()) {
        KeltoNode* next = AsNode(nextRef);
        if (!next) continue;
        // The renderer serves as a template: each edge is a copy under the same parent, which is
        // what the child count in `Show` looks at.
        SceneObject& copy = World::Instantiate(renderer, renderer.Parent());
        const Vec2 a = start.TreePosition(), b = next->TreePosition();
        const Vec2 d = Unit(b - a);
        PlaceEdge(copy, a + d * EdgePullIn, b - d * EdgePullIn);
        copy.SetActive(true);
        DrawDirectEdgesForTree(renderer, *next);
    }
}

// Colours the edges leaving finished nodes and refreshes looks on the way. The walk goes on only
// through nodes saved as done, so it ends at the first open or locked node of each path, whose
// look is still set.
void KeltoTree::DrawDirectEdgesForUnlocked(SceneObject& renderer, KeltoNode& start) {
    start.SetUI(start.status);
    GameManager* game = GameManager::Instance();
    // The edges of the node that was just finished are left out, because `DrawEdgesForFinished`
    // lets them grow. `Show` must therefore reset `finishedNode` only after this walk.
    if (GetNodeState(start) != State::Done || (game && start.nodeID == game->finishedNode)) return;
    for (const Ref<GameObjectNode>& nextRef : start.NextNodes()) {
        KeltoNode* next = AsNode(nextRef);
        if (!next) continue;
        SceneObject& copy = World::Instantiate(renderer, renderer.Parent());
        const Vec2 a = start.TreePosition(), b = next->TreePosition();
        const Vec2 d = Unit(b - a);
        PlaceEdge(copy, a + d * EdgePullIn, b - d * EdgePullIn);
        copy.SetActive(true);
        DrawDirectEdgesForUnlocked(renderer, *next);
    }
}

void KeltoTree::DrawEdgesForFinished(SceneObject& renderer, KeltoNode& start) {
    // The full count is set before any line starts, so an early arrival cannot bring it to zero
    // too soon. With three next nodes, one of them not a `KeltoNode`, it drops to 2 and the second
    // arrival turns scrolling on.
    startedLineAnimations = static_cast<int>(start.NextNodes().size());
    for (const Ref<GameObjectNode>& nextRef : start.NextNodes()) {
        KeltoNode* next = AsNode(nextRef);
        if (!next) {
            --startedLineAnimations;
            continue;
        }
        SceneObject& copy = World::Instantiate(renderer, renderer.Parent());
        Ref<KeltoTree> self(this);
        Ref<KeltoNode> target(next);
        Start(AnimateLine(Ref<SceneObject>(&copy), start.TreePosition(), next->TreePosition(), [self, target] {
            if (target) target->NowUnlockable();
            if (!self) return;
            if (--self->startedLineAnimations == 0) self->SetVerticalScrolling(true);
        }));
        copy.SetActive(true);
    }
}

Routine KeltoTree::AnimateLine(Ref<SceneObject> line, Vec2 start, Vec2 end, std::function<void()> arrival) {
    const Vec2 d = Unit(end - start);
    const Vec2 a = start + d * LinePullIn, b = end - d * LinePullIn;
    const Vec2 step = d * LineStep;
    // Nodes 200 units apart leave 140 to cover, which gives 23 steps. The loop moves the tip 24
    // times, to 174 units from the start, so it ends at or just past `b`, by no more than one
    // step.
    const int steps = static_cast<int>((b - a).Length() / LineStep);
    SceneObject* spot = nullptr;
    if (WeldingSpotObject) {
        // Each line gets its own copy of the spot, as several lines can grow at once; it follows
        // the tip and is destroyed on arrival.
        spot = &World::Instantiate(*WeldingSpotObject, WeldingSpotObject->Parent());
        spot->SetActive(true);
    }
    Ref<SceneObject> spotRef(spot);
    Vec2 tip = a;
    if (line) PlaceEdge(*line, a, tip);
    for (int counter = 0;; ++counter) {
        if (counter > steps) {
            if (spotRef) SceneObject::Destroy(*spotRef);
            if (arrival) arrival();
            co_return;
        }
        tip = tip + step;
        if (line) PlaceEdge(*line, a, tip);
        if (spotRef)
            if (auto* rect = spotRef->Get<RectTransform>()) rect->anchoredPosition = tip;
        co_await NextFrame();
    }
}

void KeltoTree::DrawBackgroundEdges() {
    // Unlike `Show`, this does not look for edges drawn earlier, so each call adds a new set. The
    // same goes for `DrawUnlockedEdges`.
    if (EdgeDrawMode == EdgeDrawStyle::Direct && EdgeRendererBackground && root)
        DrawDirectEdgesForTree(*EdgeRendererBackground, *root);
}

void KeltoTree::DrawUnlockedEdges() {
    if (EdgeDrawMode == EdgeDrawStyle::Direct && EdgeRendererColored && root)
        DrawDirectEdgesForUnlocked(*EdgeRendererColored, *root);
}

// ---- The first-time flow ----

void KeltoTree::Highlight(SceneObject* target, bool reset) {
    auto* arrows = FirstTimeFlowHighlighter::Instance();
    // Without a target the call returns before the reset, so an arrow placed earlier stays where
    // it is.
    if (!arrows || !target) return;
    if (reset) arrows->ResetHighlight();
    arrows->Highlight(target, -1, 0, ArrowOffset);
}

void KeltoTree::PlaceFlowHighlight() {
    // Puts the arrow where the next tap is expected: on the root before the first win, on the
    // first unlockable node while one is to be unlocked, then on the node just unlocked. In other
    // phases the arrow is left as it is.
    const int phase = Phase();
    if (phase < GamePhase::FirstMissionWon) {
        Highlight(root ? &root->Owner() : nullptr, true);
    } else if (phase == GamePhase::UnlockANode) {
        KeltoNode* first = GetFirstUnlockable(root.Get());
        if (!first) first = root.Get();
        Highlight(first ? &first->Owner() : nullptr, true);
    } else if (phase == GamePhase::NodeUnlocked) {
        KeltoNode* last = FindNode(root.Get(), GetLastSelectedNode(), false);
        if (last) Highlight(&last->Owner(), true);
    }
}

// Checks run from the end of the flow backwards: from `CasinoTab` on all nodes respond, and two
// waiting phases block them all. Before that a single node responds, the root, the first
// unlockable one or, for the phases left over, the last selected one.
bool KeltoTree::FlowAllowsClick(const KeltoNode& node) {
    const int phase = Phase();
    if (phase >= GamePhase::CasinoTab) return true;
    if (phase == GamePhase::TreeMatchPlayed || phase == GamePhase::TicketsWaiting) return false;
    if (phase >= GamePhase::TreeSeen && phase < GamePhase::UnlockANode) return root && node.nodeID == root->nodeID;
    if (phase == GamePhase::UnlockANode) {
        const KeltoNode* first = GetFirstUnlockable(root.Get());
        if (!first) first = root.Get();
        return first && node.nodeID == first->nodeID;
    }
    return node.nodeID == GetLastSelectedNode();
}

void KeltoTree::FlowPopupShown(KeltoNode& node) {
    // Separate tests rather than a chain: moving to `MissionOffered` here makes the next line
    // match in the same call, so the play button is highlighted at once.
    if (Phase() == GamePhase::TreeSeen) SetPhase(GamePhase::MissionOffered, true);
    if (Phase() == GamePhase::MissionOffered) Highlight(playButton.Get(), false);
    if (Phase() == GamePhase::UnlockANode) {
        if (node.status == State::Unlockable) {
            Highlight(unlockButton.Get(), true);
        } else if (playButton) {
            // The flow wants a node unlocked now, so playing this one is held back. `SetupButtons`
            // enables the button again at the next selection.
            if (auto* button = playButton->Get<Button>()) button->interactable = false;
        }
    }
    if (Phase() == GamePhase::NodeUnlocked && node.status == State::Unlocked) Highlight(playButton.Get(), true);
}

// Looks at the phase each frame, because it can also change outside the tree, and acts once per
// change by remembering the last phase in `treeGamePhase`. It ends for good when the flow has
// passed `UnlockANode`.
Routine KeltoTree::FlowWatcher() {
    for (;;) {
        const int phase = Phase();
        if (phase > GamePhase::UnlockANode) co_return;
        if (phase != treeGamePhase) {
            if (phase == GamePhase::NewProfile) SetPhase(GamePhase::TreeSeen, true);
            // Read again because the line above may have moved a new profile on; the highlight for
            // `TreeSeen` then follows in the same pass.
            const int now = Phase();
            if (now == GamePhase::TreeSeen) Highlight(root ? &root->Owner() : nullptr, true);
            if (now == GamePhase::UnlockANode) {
                KeltoNode* first = GetFirstUnlockable(root.Get());
                if (!first) first = root.Get();
                if (auto* arrows = FirstTimeFlowHighlighter::Instance(); arrows && first) {
                    arrows->ResetHighlight();
                    arrows->Highlight(&first->Owner());
                }
                // The node to unlock may lie outside the visible part of the tree, so the view
                // moves to it as well.
                if (first) CenterSelf(first->nodeID, nullptr);
            }
            treeGamePhase = now;
        }
        co_await NextFrame();
    }
}

}  // namespace kelto

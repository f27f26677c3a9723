/*
 * Builds and runs the screen around one progression tree. On entry the last tree is destroyed,
 * SetupTree searches the templates for the game's last active event or sport, and MakeTree copies
 * the match and switches the copy off, so the screen can hand over its widgets before the tree is
 * shown. The copy stays in _activeTree until the next entry, and the click handlers and the back
 * button's update work on it. The profile's game phase decides whether the back button may leave
 * for the game modes menu.
 */
#include "progression/tree/new_progression_menu.h"

#include "core/game/game_manager.h"
#include "core/game_phase.h"
#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/assets/assets.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_background.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "progression/tree/kelto_tree.h"
#include "progression/tree/progression_background.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(NewProgressionMenu);

namespace {
constexpr float Right = 1, ArrowOffset = 10;

// Gives 0 while there is no game or no profile, so callers can compare phases without checking for
// either.
int Phase() {
    GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
}

// Searched for anew at each call; the result may be null, which OnClickBackProgress allows for.
ProgressionBackground* Parallax() {
    return World::FindObjectOfType<ProgressionBackground>();
}
}  // namespace

void NewProgressionMenu::Describe(Type<NewProgressionMenu>& type) {
    type.Field("trees", &NewProgressionMenu::trees)
        .Field("BackButton", &NewProgressionMenu::BackButton, Required)
        .Field("TreeParent", &NewProgressionMenu::TreeParent, Required)
        .Field("backgroundButton", &NewProgressionMenu::backgroundButton, Required)
        .Field("missionPopup", &NewProgressionMenu::missionPopup, Required)
        .Field("missionTooltip", &NewProgressionMenu::missionTooltip)
        .Field("playButton", &NewProgressionMenu::playButton, Required)
        .Field("unlockButton", &NewProgressionMenu::unlockButton, Required)
        .Field("nextMissionButton", &NewProgressionMenu::nextMissionButton)
        .Field("unlockText", &NewProgressionMenu::unlockText)
        .Field("nodeZoomLocation", &NewProgressionMenu::nodeZoomLocation)
        .Field("scrollRect", &NewProgressionMenu::scrollRect, Required)
        .Operation("OnClickBackProgress", &NewProgressionMenu::OnClickBackProgress)
        .Operation("OnClickBackground", &NewProgressionMenu::OnClickBackground);
}

void NewProgressionMenu::WillEnterMenu() {
    MenuScreenBase::WillEnterMenu();
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (auto* backdrop = MenuBackgroundScript::Instance())
        backdrop->SetBackground(game->lastActiveKelto, game->lastActiveEvent);
    // The old tree must go before SetupTree runs: MakeTree only overwrites the reference and would
    // leave the earlier copy under TreeParent.
    if (_activeTree) SceneObject::DestroyImmediately(_activeTree->Owner());
    _activeTree = {};
    // An event takes precedence; the sport picks the tree only when lastActiveEvent is None.
    const bool made = game->lastActiveEvent != SpecialEventType::None ? SetupTree(game->lastActiveEvent)
                                                                      : SetupTree(game->lastActiveKelto);
    KeltoTree* tree = _activeTree.Get();
    // Without a tree the back button is still brought up to date, so the player can leave if the
    // phase allows it.
    if (!made || !tree) {
        Debug::LogError("NO TREE FOR THIS SPORT/EVENT");
        UpdateBackButton();
        return;
    }
    // The order matters: the background button is put at index 0 second, so among common siblings
    // it comes before the tree instead of after it.
    tree->Owner().SetSiblingIndex(0);
    if (backgroundButton) backgroundButton->Owner().SetSiblingIndex(0);
    tree->SetBackgroundButton(backgroundButton.Get());
    tree->SetMissionPopup(missionPopup.Get());
    tree->SetMissionTooltip(missionTooltip.Get());
    tree->SetPlayButton(playButton.Get());
    tree->SetUnlockCost(unlockText.Get());
    tree->SetUnlockButton(unlockButton.Get());
    tree->SetNodeZoomLocation(nodeZoomLocation.Get());
    tree->SetScrollRect(scrollRect.Get());
    tree->SetNextMissionButton(nextMissionButton.Get());
    // Switched on only after the setters above, so the tree has its buttons, popup and scroll view
    // by the time it is active.
    tree->Owner().SetActive(true);
    if (KeltoNode* root = tree->Root()) tree->InitPrevNodes(*root);
    tree->TryToFinishMission(game->missionThatWasPlayed);
    tree->Show(Parallax());
    UpdateBackButton();
    // The phase is read after the mission is finished and the tree shown, so a change made by
    // either already counts.
    if (Phase() == GamePhase::TreeMatchPlayed && BackButton)
        if (auto* arrows = FirstTimeFlowHighlighter::Instance()) {
            arrows->ResetHighlight();
            arrows->Highlight(BackButton.Get(), Right, 0, ArrowOffset);
        }
}

// Expects the previous tree to be gone already. The copy is left inactive for WillEnterMenu to
// switch on, and the result is false if it carries no KeltoTree.
bool NewProgressionMenu::MakeTree(const Template& from, const std::string& name) {
    GameManager* game = GameManager::Instance();
    if (game) game->activeTree = name;
    SceneObject* parent = TreeParent.Get();
    SceneObject& copy = Assets::Instantiate(from, {}, parent);
    copy.SetActive(false);
    _activeTree = Ref<KeltoTree>(copy.Get<KeltoTree>());
    return static_cast<bool>(_activeTree);
}

// The first template of the sport wins and null entries are skipped. Without a match neither
// _activeTree nor the game's activeTree is touched.
bool NewProgressionMenu::SetupTree(KeltoType sType) {
    for (const Template* tree : trees) {
        if (!tree) continue;
        // A template says its sport in its tree component; the prototype is read without making a copy.
        const KeltoTree* prototype = tree->Prototype().Get<KeltoTree>();
        if (prototype && prototype->SType() == sType) return MakeTree(*tree, std::string(EnumName(sType)));
    }
    return false;
}

bool NewProgressionMenu::SetupTree(SpecialEventType eType) {
    for (const Template* tree : trees) {
        if (!tree) continue;
        const KeltoTree* prototype = tree->Prototype().Get<KeltoTree>();
        if (prototype && prototype->EType() == eType) return MakeTree(*tree, std::string(EnumName(eType)));
    }
    return false;
}

// Only the popup is put away here; the tree lives on until the next WillEnterMenu. Clearing the
// tree's pointer keeps a second exit from hiding the same popup again.
void NewProgressionMenu::WillExitMenu() {
    MenuScreenBase::WillExitMenu();
    if (KeltoTree* tree = _activeTree.Get())
        if (Popup* popup = tree->Carselectionpopup()) {
            popup->Hide();
            tree->SetCarselectionpopup(nullptr);
        }
}

// One press does one thing: it is ignored while the tree is moving, else it closes an open popup,
// else it leaves. The popup is tested before the phase, so it can be closed even while leaving is
// still barred.
void NewProgressionMenu::OnClickBackProgress() {
    KeltoTree* tree = _activeTree.Get();
    if (tree && tree->MovingToSomewhere()) return;
    if (tree && tree->PopupOpen()) {
        tree->OnClickBackground();
        return;
    }
    if (Phase() <= GamePhase::NodeUnlocked) return;
    if (tree) tree->CenterToRoot();
    if (ProgressionBackground* bg = Parallax()) bg->ResetPosition();
    TransitionToNextScreen(Menus::GameModesMenu);
}

void NewProgressionMenu::OnClickBackground() {
    if (KeltoTree* tree = _activeTree.Get()) tree->OnClickBackground();
}

void NewProgressionMenu::UpdateBackButton() {
    Selectable* button = BackButton ? BackButton->Get<Selectable>() : nullptr;
    if (!button) return;
    const KeltoTree* tree = _activeTree.Get();
    // Mirrors the tests for leaving in OnClickBackProgress, except that an open popup keeps the
    // button usable because a press then closes it.
    const bool on = Phase() > GamePhase::NodeUnlocked && !(tree && tree->MovingToSomewhere());
    if (button->interactable != on) button->interactable = on;
}

void NewProgressionMenu::OnFrame() {
    // Polled, since nothing here tells the screen when the phase changes or the tree stops moving.
    UpdateBackButton();
}

}  // namespace kelto

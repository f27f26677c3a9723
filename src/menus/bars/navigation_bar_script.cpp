/*
 * Runs the bar of menu tabs: it widens the selected tab's label, moves between menus and locks
 * tabs during the first-time flow. Taps and GoToMenu go through OnClick, which selects the tab and
 * then asks the MenuHandler for the screen; Follow takes the same path without the transition, for
 * a screen that already shows. SelectedObject, below zero when no tab is selected, is the state
 * they share: the Grow and Shrink routines compare it with their own tab and stop once it has
 * moved on. Init has to run before taps do anything, since it subscribes the buttons and starts
 * the phase check.
 */
#include "menus/bars/navigation_bar_script.h"
#include "core/game_phase.h"

#include <utility>

#include "core/game/game_manager.h"
#include "core/utilities/debug.h"
#include "engine/animation/animation_codecs.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/screens/menu_handler.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(NavigationBarScript);
using NavigationButton = NavigationBarScript::NavigationButton;
KELTO_STRUCT(NavigationButton);

namespace {
// The bar the static calls act on. Instance looks for one in the world whenever this is empty.
Ref<NavigationBarScript> CurrentBar;

constexpr int PhaseLeftAlone = GamePhase::TreeSeen, PhaseAllOpen = GamePhase::FlowDone;
constexpr float ArrowOffset = -20;
const Color White{1, 1, 1, 1};

/// The one tab the first-time flow leaves open at a phase, and whether an arrow points at it.
struct OpenTab {
    Menus menu = Menus::Null;
    bool arrow = false;
};

// The switch comes first, so a phase that has an arrow keeps it even if it also lies in the range
// below. A phase that matches neither gives Menus::Null, which CheckFTF takes as no tab to open.
OpenTab OpenTabAt(int phase) {
    switch (phase) {
        case GamePhase::CasinoTab: return {Menus::Casino, true};
        case GamePhase::StoreTab: return {Menus::IAPShop, true};
        case GamePhase::UpgradeTab: return {Menus::CharacterUpgrade, true};
        case GamePhase::ModesTab: return {Menus::GameModesMenu, true};
        default: break;
    }
    if (phase >= GamePhase::ModesOnly && phase <= GamePhase::LastMessage) return {Menus::GameModesMenu, false};
    return {};
}
}  // namespace

void NavigationBarScript::NavigationButton::Describe(Type<NavigationButton>& type) {
    type.Field("menu", &NavigationButton::menu)
        .Field("rectMask", &NavigationButton::rectMask)
        .Field("button", &NavigationButton::button, Required)
        .Field("Images", &NavigationButton::Images);
}

void NavigationBarScript::Describe(Type<NavigationBarScript>& type) {
    type.Field("menuButtons", &NavigationBarScript::menuButtons)
        .Field("AnimationTime", &NavigationBarScript::AnimationTime)
        .Field("maxSize", &NavigationBarScript::maxSize)
        .Field("BecomeBigCurve", &NavigationBarScript::BecomeBigCurve)
        .Field("BecomeSmallCurve", &NavigationBarScript::BecomeSmallCurve)
        .Field("UnselectedColor", &NavigationBarScript::UnselectedColor)
        .Field("SelectedColor", &NavigationBarScript::SelectedColor)
        .Field("StoreUnselectedColor", &NavigationBarScript::StoreUnselectedColor)
        .Field("StoreSelectedColor", &NavigationBarScript::StoreSelectedColor)
        .Field("InactiveBase", &NavigationBarScript::InactiveBase)
        .Field("InactiveStore", &NavigationBarScript::InactiveStore);
}

NavigationBarScript* NavigationBarScript::Instance() {
    if (!CurrentBar) CurrentBar = Ref<NavigationBarScript>(World::FindObjectOfType<NavigationBarScript>(true));
    return CurrentBar.Get();
}

void NavigationBarScript::OnEnable() {
    // The first bar enabled keeps the place; Init, in contrast, puts its own bar there whatever
    // was set.
    if (!CurrentBar) CurrentBar = Ref<NavigationBarScript>(this);
}

void NavigationBarScript::OnDestroy() {
    // Another bar may have taken over by now, and its entry must survive this one's end.
    if (CurrentBar.Get() == this) CurrentBar = {};
}

Routine NavigationBarScript::Init() {
    CurrentBar = Ref<NavigationBarScript>(this);
    handler = Ref<MenuHandler>(World::FindObjectOfType<MenuHandler>());
    // The flag keeps a second Init from subscribing the buttons again, which would handle one tap
    // twice.
    if (!_listening) {
        // The handlers remember the tab by its index, so the order of menuButtons must not change
        // after this.
        for (int tab = 0; tab < static_cast<int>(menuButtons.size()); ++tab)
            if (auto* button = menuButtons[tab].button ? menuButtons[tab].button->Get<Button>() : nullptr)
                button->onClick.Add(*this, [this, tab] { TabClicked(tab); });
        _listening = true;
    }
    Start(CheckFTF());
    co_await NextFrame();
}

void NavigationBarScript::TabClicked(int tab) {
    // Runs before OnClick decides, so a tap that is then ignored is logged too.
    Success(menuButtons[tab].menu);
    OnClick(menuButtons[tab].menu, tab, true);
}

void NavigationBarScript::Success(Menus menu) {
    Debug::Log(std::string("Navigation bar: ") + std::string(EnumName(menu)));
    // The menus that would show a commercial break have none to ask for yet.
}

void NavigationBarScript::OnClick(Menus menu, int tab, bool doTransition) {
    // A negative tab means "find it by menu", as GoToMenu asks with -1. The first tab with that
    // menu is taken; a menu without a tab changes nothing.
    if (tab < 0) {
        for (int i = 0; i < static_cast<int>(menuButtons.size()) && tab < 0; ++i)
            if (menuButtons[i].menu == menu) tab = i;
        if (tab < 0) return;
    }
    // A tab tapped while the handler switches forward is ignored.
    if (handler && doTransition && !handler->IsAnimationFinished()) return;
    // After Deselect the selection is -1, so the same tab can be chosen again.
    if (tab == SelectedObject) return;
    // With nothing selected before, the tab takes its final look at once instead of growing.
    Select(tab, SelectedObject < 0);
    // Comes after the selection: if the switch leads to a Follow for this menu, that finds the tab
    // already selected and returns.
    if (handler && doTransition) handler->TransitionToNextScreen(menu);
}

// A screen that has no tab leaves the bar with none selected. The check for a running transition
// doesn't apply here, because nothing is asked of the handler.
void NavigationBarScript::Follow(Menus shown) {
    for (int tab = 0; tab < static_cast<int>(menuButtons.size()); ++tab)
        if (menuButtons[tab].menu == shown) return OnClick(shown, tab, false);
    Deselect();
}

void NavigationBarScript::Deselect() {
    if (SelectedObject < 0) return;
    // The selection must be cleared before Shrink starts, which gives up when its tab is the
    // selected one.
    DeselectedObject = std::exchange(SelectedObject, -1);
    Start(Shrink(DeselectedObject));
}

void NavigationBarScript::Show() {
    NavigationBarScript* bar = Instance();
    if (!bar || bar->Owner().Children().empty()) return;
    // The first child is what gets shown and hidden, while the bar's own object stays as it is.
    SceneObject* shown = bar->Owner().Children().front();
    shown->SetActive(true);
    if (auto* animator = shown->Get<Animator>()) animator->SetInteger("State", 1);
}

void NavigationBarScript::Hide() {
    NavigationBarScript* bar = Instance();
    if (!bar || bar->Owner().Children().empty()) return;
    SceneObject* shown = bar->Owner().Children().front();
    auto* animator = shown->Get<Animator>();
    // Its hide animation takes it away; without one it goes at once.
    if (shown->ActiveSelf() && animator)
        animator->SetInteger("State", 0);
    else
        shown->SetActive(false);
}

void NavigationBarScript::GoToMenu(Menus menu) {
    if (NavigationBarScript* bar = Instance()) bar->OnClick(menu, -1, true);
}

SceneObject* NavigationBarScript::GetMenu(Menus menu) const {
    for (const NavigationButton& tab : menuButtons)
        if (tab.menu == menu) return tab.button.Get();
    return nullptr;
}

// The label is looked up below the tab's mask; a tab without a mask or label is passed over.
void NavigationBarScript::SetLabelShown(int tab, bool shown, float alpha) {
    RectTransform* mask = menuButtons[tab].rectMask.Get();
    Text* label = mask ? mask->Owner().GetInChildren<Text>(true) : nullptr;
    if (!label) return;
    label->Owner().SetActive(shown);
    label->color.a = alpha;
}

void NavigationBarScript::Select(int tab, bool force) {
    DeselectedObject = SelectedObject;
    // Set before the routines start: Grow leaves its loop as soon as SelectedObject differs from
    // its tab, so with the old value it would stop at the first check.
    SelectedObject = tab;
    if (!force) {
        Start(Grow(tab));
        if (DeselectedObject >= 0) Start(Shrink(DeselectedObject));
        return;
    }
    // Paints all tabs as unselected first, so the chosen one has to be coloured last.
    for (int i = 0; i < static_cast<int>(menuButtons.size()); ++i) SetButtonColor(i, false);
    if (DeselectedObject >= 0) {
        SetLabelShown(DeselectedObject, false, 1);
        if (RectTransform* mask = menuButtons[DeselectedObject].rectMask.Get()) mask->sizeDelta = {0, TabHeight};
    }
    SetLabelShown(tab, true, 1);
    if (RectTransform* mask = menuButtons[tab].rectMask.Get()) mask->sizeDelta = {maxSize, TabHeight};
    SetButtonColor(tab, true);
}

void NavigationBarScript::SetButtonColor(int tab, bool selectButton) {
    const bool store = IsStore(tab);
    const Color color =
        selectButton ? (store ? StoreSelectedColor : SelectedColor) : (store ? StoreUnselectedColor : UnselectedColor);
    SceneObject* button = menuButtons[tab].button.Get();
    if (!button) return;
    if (auto* image = button->Get<UiImage>()) image->color = color;
    if (SceneObject* end = button->Find("EndPiece"))
        if (auto* image = end->Get<UiImage>()) image->color = color;
    // The selected tab's own look, where the tab has one: it reads as the screen that shows, not as an action.
    if (SceneObject* mark = button->Find("Selected")) {
        mark->SetSiblingIndex(0);  // under the tab's name and icon
        mark->SetActive(selectButton);
    }
}

// Widens the mask during AnimationTime, then fades the label in during half of that: with 0.4 s,
// 0.4 and then 0.2, about 0.6 s in all. The label stays switched off until the width is reached. A
// time of 0 skips both loops, and with them the division, and goes straight to the final look.
Routine NavigationBarScript::Grow(int tab) {
    SetButtonColor(tab, true);
    SetLabelShown(tab, false, 0);
    RectTransform* mask = menuButtons[tab].rectMask.Get();
    float length = AnimationTime;
    for (float t = 0; t < length; t += Time::Delta()) {
        // Checked again after each frame's wait. Once another tab is selected, this tab's Shrink
        // sets the same mask, and the two would pull against each other.
        if (SelectedObject != tab) co_return;
        if (mask) mask->sizeDelta = {maxSize * BecomeBigCurve.Evaluate(t / length), TabHeight};
        co_await NextFrame();
    }
    // The loop ends without evaluating the curve at 1, so the exact width is set here.
    if (mask) mask->sizeDelta = {maxSize, TabHeight};
    SetLabelShown(tab, true, 0);
    length /= 2;
    for (float t = 0; t < length; t += Time::Delta()) {
        if (SelectedObject != tab) co_return;
        SetLabelShown(tab, true, BecomeBigCurve.Evaluate(t / length));
        co_await NextFrame();
    }
    SetLabelShown(tab, true, 1);
}

Routine NavigationBarScript::Shrink(int tab) {
    SetButtonColor(tab, false);
    // Alpha 0 makes the label vanish at once while the mask is still closing; it is switched off
    // at the end.
    SetLabelShown(tab, true, 0);
    RectTransform* mask = menuButtons[tab].rectMask.Get();
    const float length = AnimationTime;
    for (float t = 0; t < length; t += Time::Delta()) {
        // Selected again in the meantime: the width is now for the new selection to set.
        if (SelectedObject == tab) co_return;
        // The growing curve run backwards.
        if (mask) mask->sizeDelta = {maxSize * BecomeBigCurve.Evaluate(1 - t / length), TabHeight};
        co_await NextFrame();
    }
    if (mask) mask->sizeDelta = {0, TabHeight};
    SetLabelShown(tab, false, 0);
}

// An index outside the list, such as -1 for no tab, gives false, as does a tab without a button.
bool NavigationBarScript::TabInteractable(int tab) const {
    const SceneObject* button =
        tab >= 0 && tab < static_cast<int>(menuButtons.size()) ? menuButtons[tab].button.Get() : nullptr;
    const Button* control = button ? button->Get<Button>() : nullptr;
    return control && control->interactable;
}

void NavigationBarScript::MakeInteractable(int tab, bool interactable) {
    const bool store = IsStore(tab);
    for (const Ref<SceneObject>& picture : menuButtons[tab].Images) {
        // The object named "TextMask" keeps its colour; the other pictures turn white or take the
        // inactive tint.
        if (!picture || picture->Name() == "TextMask") continue;
        if (auto* graphic = picture->Get<Graphic>())
            graphic->color = interactable ? White : (store ? InactiveStore : InactiveBase);
    }
    SceneObject* button = menuButtons[tab].button.Get();
    if (!button) return;
    // Unlocking paints the button as unselected, even if its tab is the selected one;
    // SetAllInteractable makes up for that afterwards.
    if (interactable)
        if (auto* image = button->Get<UiImage>()) image->color = store ? StoreUnselectedColor : UnselectedColor;
    if (auto* control = button->Get<Button>()) control->interactable = interactable;
}

// The selected tab is left alone, so it keeps both its colours and its state.
void NavigationBarScript::SetAllUninteractable() {
    for (int tab = 0; tab < static_cast<int>(menuButtons.size()); ++tab)
        if (tab != SelectedObject) MakeInteractable(tab, false);
}

void NavigationBarScript::SetAsInteractable(Menus menu) {
    for (int tab = 0; tab < static_cast<int>(menuButtons.size()); ++tab)
        if (menuButtons[tab].menu == menu && tab != SelectedObject) MakeInteractable(tab, true);
}

// Every tab, the selected one too: a tab greyed while another was selected can be the selected one by now, and
// left out here it would stay dead once the flow is over.
void NavigationBarScript::SetAllInteractable() {
    for (int tab = 0; tab < static_cast<int>(menuButtons.size()); ++tab) {
        MakeInteractable(tab, true);
        // Has to follow MakeInteractable, which has just given this tab the unselected colour.
        if (tab == SelectedObject) SetButtonColor(tab, true);
    }
}

void NavigationBarScript::SetAsTheOnlyInteractable(Menus menu) {
    // Locking comes first; the other way round would shut the tab just opened. If the menu's tab
    // is the selected one, both calls pass it by.
    SetAllUninteractable();
    SetAsInteractable(menu);
}

// Looks at the saved phase once a frame but acts only when it has changed. Until there is a
// profile, the phase counts as 0. At PhaseAllOpen or beyond, it opens all tabs and ends, so the
// check costs nothing more.
Routine NavigationBarScript::CheckFTF() {
    for (;;) {
        const GameManager* game = GameManager::Instance();
        const int phase = game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
        if (phase >= PhaseAllOpen) {
            SetAllInteractable();
            co_return;
        }
        if (phase != myGamePhase) {
            const OpenTab open = OpenTabAt(phase);
            if (open.arrow)
                if (auto* arrows = FirstTimeFlowHighlighter::Instance()) {
                    // Clears the earlier highlight before the arrow is set on the new tab.
                    arrows->ResetHighlight();
                    arrows->Highlight(GetMenu(open.menu), 0, -1, ArrowOffset);
                }
            // At this one phase the tabs stay as the phase before left them.
            if (phase != PhaseLeftAlone) {
                SetAllUninteractable();
                // With no tab to open, all but the selected one stay locked.
                if (open.menu != Menus::Null) SetAsInteractable(open.menu);
            }
            // Remembered even when there was no highlighter, so the arrow is tried once for a
            // phase and not again in later frames.
            myGamePhase = phase;
        }
        co_await NextFrame();
    }
}

}  // namespace kelto

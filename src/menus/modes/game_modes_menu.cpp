/*
 * Runs the hub of the game modes and opens its cards step by step as a new player's saved
 * `gamePhase` moves on. `WillEnterMenu` locks the cards, `DidEnterMenu` sets them from the profile
 * and starts `Watch`, and `Watch` hands a phase that differs from `myGamePhase` to `StepPhase`.
 * The phase lives in the player data, so changes made there from elsewhere are picked up too.
 * While the screen is enabled, first-time-flow events add arrows and pop-ins, and navigation
 * events move on to another screen.
 */
#include "menus/modes/game_modes_menu.h"
#include "core/game_phase.h"

#include <any>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/message_manager.h"
#include "core/quality/quality_settings_manager.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/animation/animation_codecs.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "menus/screens/menu_background.h"
#include "menus/screens/menu_handler.h"
#include "menus/screens/menu_mascot.h"
#include "menus/tutorial/first_time_flow_highlighter.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"
#include "ui/tweens/nb_basic_animations.h"

namespace kelto {

KELTO_COMPONENT(GameModesMenu);

namespace {
constexpr float PopInSeconds = 0.25f;
constexpr float DevicePowerDelay = 2;  // seconds after entering
constexpr float Left = -1, Right = 1;

float HalfWidthLess(const Ref<SceneObject>& button, float less) {
    // Gives the way from a card's middle to just inside its edge: a width of 300 less 10 gives
    // 140. A missing card counts as width 0 and gives -10.
    const RectTransform* rect = button ? button->Get<RectTransform>() : nullptr;
    return (rect ? rect->GetRect().Size().x : 0) * 0.5f - less;
}
}  // namespace

void GameModesMenu::Describe(Type<GameModesMenu>& type) {
    type.Field("MissionsButton", &GameModesMenu::MissionsButton)
        .Field("VSButton", &GameModesMenu::VSButton)
        .Field("SuperSoccer", &GameModesMenu::SuperSoccer)
        .Field("FadeScreen", &GameModesMenu::FadeScreen)
        .Field("ButtonShowUpAnimation", &GameModesMenu::ButtonShowUpAnimation)
        .Operation("OnClickVersus", &GameModesMenu::OnClickVersus)
        .Operation("DetermineDevicePower", &GameModesMenu::DetermineDevicePower);
}

// The versus card is kept by reference, so its click is bound here.
void GameModesMenu::OnCreate() {
    MenuScreenBase::OnCreate();
    if (auto* button = VSButton ? VSButton->Get<Button>() : nullptr)
        button->onClick.Add(*this, [this] { OnClickVersus(); });
}

void GameModesMenu::OnEnable() {
    MenuScreenBase::OnEnable();
    // A second enable without a disable between them must not register twice; the flag also lets
    // `OnDisable` remove just what was added.
    if (_observing) return;
    NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::FTUE);
    NBKeltoEventManager::AddObserver(*this, NBKeltoEvents::Navigate);
    _observing = true;
}

void GameModesMenu::OnDisable() {
    if (!_observing) return;
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::FTUE);
    NBKeltoEventManager::RemoveObserver(*this, NBKeltoEvents::Navigate);
    _observing = false;
}

// Replaces the base step: the hub shows the notices that wait, and gives no focus.
void GameModesMenu::OnFrame() {
    if (auto* notices = MessageManager::Instance()) notices->CheckNotices();
}

bool GameModesMenu::Interactable(const Ref<SceneObject>& button) {
    const Selectable* control = button ? button->Get<Selectable>() : nullptr;
    // A missing card, or one without a `Selectable`, counts as closed.
    return control && control->interactable;
}

void GameModesMenu::SetInteractable(const Ref<SceneObject>& button, bool interactable) {
    if (Selectable* control = button ? button->Get<Selectable>() : nullptr) control->interactable = interactable;
}

void GameModesMenu::PopIn(SceneObject* button) {
    if (!button) return;
    // The scaling goes on after this call returns, so the lambda holds its own copy of the curve
    // and does not depend on the screen.
    const AnimationCurve curve = ButtonShowUpAnimation;
    NBBasicAnimations::SimpleTransformScaling(button, PopInSeconds, [curve](float t) { return curve.Evaluate(t); });
}

void GameModesMenu::Arrow(SceneObject* target, float directionX, float offset) {
    auto* arrows = FirstTimeFlowHighlighter::Instance();
    if (!arrows || !target) return;
    // Clears the last step's arrow so that one is left at a time. Without a target the method has
    // already returned, and the old arrow stays.
    arrows->ResetHighlight();
    arrows->Highlight(target, directionX, 0, offset);
}

void GameModesMenu::EventHappened(const NBEvent& event) {
    // The pointer form of the cast gives null for another type where the plain form would throw.
    // The type must be exactly `std::string`; a bare character pointer would not match, and such
    // an event would change nothing here.
    const auto* text = std::any_cast<std::string>(&event.EventObject);
    if (event.EventName == EnumName(NBKeltoEvents::FTUE) && text) {
        if (*text == "introduction") {
            Arrow(MissionsButton.Get(), Left, HalfWidthLess(MissionsButton, 10));
            PopIn(MissionsButton.Get());
        } else if (*text == "end") {
            PopIn(SuperSoccer.Get());
            if (MenuMascot* mascot = MenuMascot::Find()) mascot->ShowMessage();
        }
        return;
    }
    if (event.EventName != EnumName(NBKeltoEvents::Navigate)) return;
    // The target may come as a `Menus` value or as a plain number, which is cast without a range
    // check. A payload of another type moves nowhere, yet the mascot's messages are still hidden
    // below.
    if (const auto* menu = std::any_cast<Menus>(&event.EventObject)) {
        TransitionToNextScreen(*menu);
    } else if (const auto* value = std::any_cast<int>(&event.EventObject)) {
        TransitionToNextScreen(static_cast<Menus>(*value));
    }
    if (MenuMascot* mascot = MenuMascot::Find()) mascot->HideMessages();
}

void GameModesMenu::WillEnterMenu() {
    GameManager* game = GameManager::Instance();
    if (auto* backdrop = MenuBackgroundScript::Instance(); backdrop && game)
        backdrop->SetBackground(game->lastActiveKelto, game->lastActiveEvent);
    // Keeps the cards from being pressed while the screen comes in; `DidEnterMenu` opens those the
    // profile allows.
    SetInteractable(MissionsButton, false);
    SetInteractable(VSButton, false);
    SetInteractable(SuperSoccer, false);
    if (FadeScreen) FadeScreen->SetActive(false);
    // The screen may be gone when the delay is over, so the call holds a `Ref` and tests it
    // instead of capturing `this`.
    Invoke(
        [self = Ref<GameModesMenu>(this)] {
            if (self) self->DetermineDevicePower();
        },
        DevicePowerDelay);
}

void GameModesMenu::DetermineDevicePower() {
    if (auto* quality = QualitySettingsManager::Instance()) quality->DetermineDevicePower();
}

void GameModesMenu::SetPhase(int phase) {
    // Used without a null test: the callers have made sure of the manager and its profile.
    // `myGamePhase` is left alone, as `StepPhase` brings it up to date at its end.
    GameManager* game = GameManager::Instance();
    game->PlayerData().gamePhase = phase;
    AnalyticsManager::LogFirstTimeFlow(phase);
    game->SaveGame();
}

void GameModesMenu::DidEnterMenu() {
    GameManager* game = GameManager::Instance();
    // Without a profile the cards stay locked as `WillEnterMenu` left them, and no watch starts.
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& profile = game->PlayerData();
    if (game->firstTimeInMainMenu) {
        game->firstTimeInMainMenu = false;
        AnalyticsManager::LogFirstTimeFlow(profile.gamePhase);
        AnalyticsManager::LogEventCustom(
            AnalyticsManager::KeltoCustomEventType::Test,
            {{"TestVariable", NobrechtRemoteSettingsManager::GetString("TestVariable", "")}});
    }
    game->firstTimeInMainMenuThisLaunch = false;
    const bool done = profile.FirstTimeFlowDone;
    SetInteractable(VSButton, profile.gamePhase >= VersusOpens);
    SetInteractable(SuperSoccer, done);
    // Open up to `MissionsClose` and again once the flow is done; in between the card is closed.
    SetInteractable(MissionsButton, profile.gamePhase < MissionsClose || done);
    Start(Watch());
    // Both branches move on to the phase after `StarterPack`, so a player who gets no offer is not
    // held up here.
    if (profile.gamePhase == StarterPack) {
        if (done && !profile.starterPackSpecialOfferShown) {
            // The mark and the new phase go into the same save, so a later entry finds the offer
            // shown and the phase already past it.
            profile.starterPackSpecialOfferShown = true;
            profile.gamePhase = StarterPack + 1;
            // Packs go by their SKU text until the store names them otherwise.
            NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::Show_Special_Offer_Dialog,
                                               std::string("sku_starter_pack3"));
            AnalyticsManager::LogFirstTimeFlow(profile.gamePhase);
            game->SaveGame();
        } else {
            SetPhase(StarterPack + 1);
        }
    }
    // The mascot's next message, or during the flow the current step's bubble if a screen took it away.
    if (MenuMascot* mascot = MenuMascot::Find()) mascot->ShowMessage();
}

void GameModesMenu::WillExitMenu() {
    if (MenuMascot* mascot = MenuMascot::Find()) mascot->HideMessages();
}

void GameModesMenu::TransitionToPreviousScreen() {
    // Nothing lies behind the hub, so going back asks about leaving the game and does not change
    // the screen.
    if (MenuHandler* handler = MenuHandlerScript()) handler->ShowExitPrompt();
}

void GameModesMenu::OnClickVersus() {
    if (GameManager* game = GameManager::Instance()) {
        // Set before the transition, so the match settings are ready when car selection comes up.
        game->matchSettings.p1AIOn = false;
        game->matchSettings.p2AIOn = true;
    }
    TransitionToNextScreen(Menus::CarSelection);
}

Routine GameModesMenu::Watch() {
    for (;;) {
        const GameManager* game = GameManager::Instance();
        // Tested anew each frame, since the manager or the profile may go away while the routine
        // waits.
        if (!game || !game->HasProfile()) co_return;
        const int phase = game->PlayerData().gamePhase;
        // The end of the flow: the cards open for good and the routine stops, as no later phase
        // changes anything here.
        if (phase >= AllOpen) {
            SetInteractable(MissionsButton, true);
            SetInteractable(VSButton, true);
            SetInteractable(SuperSoccer, true);
            co_return;
        }
        // Acts on a change alone; arrows and pop-ins would otherwise start over each frame.
        if (phase != myGamePhase) StepPhase(phase);
        co_await NextFrame();
    }
}

void GameModesMenu::StepPhase(int phase) {
    // The steps below are separate tests in rising order, not alternatives, because a step may
    // move `phase` on into the next. `ModesTab`, for example, becomes `VersusOpens`, and the
    // versus card opens in the same call. Changing their order would break that chain.
    if (phase == MissionsClose) {
        SetPhase(phase = MissionsClose + 1);
    }
    if (phase == GamePhase::ModesTab) {
        SetPhase(phase = VersusOpens);
    }
    if (phase == VersusOpens) {
        // The arrow points at the card's first child. A card without children gets no arrow but is
        // opened and popped in all the same.
        SceneObject* first = VSButton && !VSButton->Children().empty() ? VSButton->Children().front() : nullptr;
        Arrow(first, Left, HalfWidthLess(MissionsButton, 10));
        SetInteractable(VSButton, true);
        PopIn(VSButton.Get());
    }
    if (phase == VersusLeft) {
        // A card that is already open is not popped in a second time.
        if (!Interactable(VSButton)) {
            SetInteractable(VSButton, true);
            PopIn(VSButton.Get());
        }
        GameManager* game = GameManager::Instance();
        // Done by hand instead of through `SetPhase`, so that the phase and the tickets are
        // written by the one save below.
        game->PlayerData().gamePhase = phase = VersusLeft + 1;
        AnalyticsManager::LogFirstTimeFlow(phase);
        if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
        game->PlayerData().UnclaimedTickets = UnclaimedTicketsAtVersusLeft;
        game->SaveGame();
    }
    if (phase == FlowEnds) {
        // Leaves `SuperSoccer` as the one card to press; `Watch` opens the other two again at
        // `AllOpen`.
        SetInteractable(VSButton, false);
        SetInteractable(MissionsButton, false);
        SetInteractable(SuperSoccer, true);
        if (auto* arrows = FirstTimeFlowHighlighter::Instance()) arrows->ResetHighlight();
        if (SuperSoccer) Arrow(SuperSoccer.Get(), Right, HalfWidthLess(SuperSoccer, 20));
    }
    // Read back from the profile, so that steps taken above count as seen. Coming in with
    // `MissionsClose` and storing that value would make the next frame take the raised phase for a
    // new change.
    myGamePhase = GameManager::Instance()->PlayerData().gamePhase;
}

}  // namespace kelto

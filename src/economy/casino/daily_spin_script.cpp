/*
 * Runs the free-spin overlay from its first frame until it is closed. On that frame SetUp flies
 * the casino drone in, waits one more frame and puts the overlay's listener on the machine's spin
 * button. A press on it starts the free spin, hands the button over to the machine's paid spin and
 * subscribes to the machine's `done` event, which later brings in OK and the store. `cm` links
 * these steps: it stays empty until SetUp has found the machine, and the methods that read it do
 * nothing while it is empty.
 */
#include "economy/casino/daily_spin_script.h"

#include "core/localization/localized_label.h"
#include "economy/casino/casino_menu.h"
#include "economy/casino/price_machine_menu.h"
#include "engine/animation/animation_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/drones/drone_menu_handler.h"
#include "match/drones/drone_menu_item.h"
#include "menus/dialogs/popup.h"
#include "menus/screens/menu_handler.h"
#include "ui/buttons/pulse_button.h"

namespace kelto {

KELTO_COMPONENT(DailySpinScript);

void DailySpinScript::Describe(Type<DailySpinScript>& type) {
    type.Field("animationIn", &DailySpinScript::animationIn)
        .Field("animationOut", &DailySpinScript::animationOut)
        .Field("text1", &DailySpinScript::text1, Required)
        .Field("text2", &DailySpinScript::text2, Required)
        .Field("okButton", &DailySpinScript::okButton, Required)
        .Field("storeButton", &DailySpinScript::storeButton, Required)
        .Field("freeSpinUp", &DailySpinScript::freeSpinUp)
        .Field("freeSpinDown", &DailySpinScript::freeSpinDown)
        .Field("sortOrder", &DailySpinScript::sortOrder);
}

namespace {

// In game seconds: the opening text waits 0.5 s and then scales for 0.8 s, so its growth ends
// about 1.3 s after the overlay is enabled.
constexpr float TextInSeconds = 0.8f, TextInWait = 0.5f;
constexpr float TextOutSeconds = 0.8f;
constexpr float EndInSeconds = 0.5f;
constexpr int CasinoDronePosition = 0;

}  // namespace

// Null until SetUp has passed its frame wait and found the machine's spin button.
CasinoMenu* DailySpinScript::Machine() const {
    return cm.Get();
}

void DailySpinScript::OnEnable() {
    _active = true;
    TakeDrawingOrder();
    ShowText();
}

// A popup draws over everything the menus have, dialogs too; a prize's dialog must show over the machine.
void DailySpinScript::TakeDrawingOrder() {
    if (auto* canvas = Get<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortOrder = sortOrder;
    }
}

// Clearing `_active` ends the scaling loops at their next check. The `done` listener goes too, so
// a spin that ends later does not reach a disabled overlay.
void DailySpinScript::OnDisable() {
    _active = false;
    if (CasinoMenu* machine = cm.Get()) machine->done.Remove(*this);
}

void DailySpinScript::ShowText() {
    Start(AnimateWithCurve(animationIn, TextInSeconds, text1, false, TextInWait));
}

void DailySpinScript::OnFrame() {
    // `init` is not reset on disable: enabling the overlay again replays the opening text but does
    // not run SetUp twice, which would add a second set of listeners.
    if (init) return;
    init = true;
    TakeDrawingOrder();
    Start(SetUp());
}

Routine DailySpinScript::SetUp() {
    // The overlay brings its own drone handler; a scene's would serve as well.
    DroneMenuHandler* handler = Owner().GetInChildren<DroneMenuHandler>(true);
    if (!handler) handler = World::FindObjectOfType<DroneMenuHandler>();
    // This failed search and the two below log and end the routine with `cm` still empty, so no
    // free spin can start.
    if (!handler) {
        Log::Fault("The daily spin found no drone handler to fly the slot machine in");
        co_return;
    }
    dh = Ref<DroneMenuHandler>(*handler);
    handler->SetLayoutIndex(0);
    SceneObject* drone = handler->GetDroneObject(DroneType::Casino);
    if (!drone) {
        Log::Fault("The daily spin's drone handler has no casino drone");
        co_return;
    }
    if (auto* item = drone->Get<DroneMenuItem>()) item->hideDirection = DroneMenuItem::Direction::Right;
    handler->EnterMenuItem(DroneType::Casino, CasinoDronePosition);
    casinoDrone = Ref<SceneObject>(*drone);
    if (auto* shop = drone->GetInChildren<ShopMenuHandler>(true)) shop->HideShopAndShowJustPrizeMachine();

    // The machine takes its own listeners at its first showing; the overlay's replace them a frame later.
    co_await NextFrame();
    CasinoMenu* machine = drone->GetInChildren<CasinoMenu>(true);
    Button* spin = machine ? machine->StartButton() : nullptr;
    if (!spin) {
        Log::Fault("The daily spin's drone carries no slot machine");
        co_return;
    }
    cm = Ref<CasinoMenu>(*machine);
    // Both lists are emptied, or whatever the machine has hooked to its button would run beside
    // the free spin.
    spin->onClick.Clear();
    spin->onClickCalls.clear();
    okButton->onClick.Add(*this, [this] { OnClickOk(); });
    storeButton->onClick.Add(*this, [this] { OnClickStore(); });
    spin->onClick.Add(*this, [this] { OnFreeSpin(); });
    ShowFreeFace(true);
    // A button that already has a pulse keeps its own settings; only a newly added one gets the
    // range 1 to 1.08.
    PulseButton* pulse = spin->Get<PulseButton>();
    if (!pulse) {
        pulse = &spin->Owner().Add<PulseButton>();
        pulse->min = 1;
        pulse->max = 1.08f;
        pulse->stepSize = 0.3f;
    }
    pulse->Pulse();
}

void DailySpinScript::ShowFreeFace(bool free) {
    CasinoMenu* machine = cm.Get();
    Button* spin = machine ? machine->StartButton() : nullptr;
    // `spin` comes from `machine`, so past this check both are set and the machine's sprites can
    // be read below.
    if (!spin) return;
    SceneObject& button = spin->Owner();
    Popup::SetButtonImage(button, free ? freeSpinUp : machine->NormalSprite(),
                          free ? freeSpinDown : machine->PressedSprite());
    if (SceneObject* price = button.Find("Label/Price")) price->SetActive(!free);
    if (SceneObject* label = button.Find("Label")) {
        if (auto* words = label->Get<LocalizedLabel>()) words->SetKey(free ? "free_spin" : "spin");
        // Without its price the word takes the whole face.
        if (auto* rect = label->Get<RectTransform>()) rect->anchorMin.y = free ? 0.f : 0.5f;
    }
}

void DailySpinScript::OnFreeSpin() {
    CasinoMenu* machine = cm.Get();
    if (!machine || _freeSpinTaken) return;
    // Set before the spin starts, so a second press cannot get another free spin.
    _freeSpinTaken = true;
    machine->FreeSpin();
    // OK and the store stay locked while the reels roll; OnSpinDone unlocks them.
    SetButtonsInteractable(false);
    Button* spin = machine->StartButton();
    // The overlay's listener is removed by its owner. The paid spin is registered under the
    // machine instead, so the two do not share an owner.
    spin->onClick.Remove(*this);
    spin->onClick.Add(*machine, [machine] { machine->OnStartButtonClick(); });
    if (auto* image = spin->Get<UiImage>()) image->sprite = freeSpinDown;
    Start(AnimateWithCurve(animationOut, TextOutSeconds, text1, true, 0));
    if (auto* pulse = spin->Get<PulseButton>()) pulse->OnDisable();
    machine->done.Add(*this, [this] { OnSpinDone(); });
}

void DailySpinScript::OnSpinDone() {
    SetButtonsInteractable(true);
    // The `done` listener stays after the free spin, so paid spins come here too. They only unlock
    // the buttons; going on would start the end animations over.
    if (freeSpinDone) return;
    freeSpinDone = true;
    // From now on the button is the paid spin's, price and all.
    ShowFreeFace(false);
    Start(AnimateWithCurve(animationIn, EndInSeconds, text2, false, 0));
    Start(AnimateWithCurve(animationIn, EndInSeconds, Ref<SceneObject>(okButton->Owner()), false, 0));
    Start(AnimateWithCurve(animationIn, EndInSeconds, Ref<SceneObject>(storeButton->Owner()), false, 0));
    if (auto* pulse = text2->Get<PulseButton>()) pulse->Pulse();
}

void DailySpinScript::SetButtonsInteractable(bool interactable) {
    okButton->interactable = interactable;
    storeButton->interactable = interactable;
}

void DailySpinScript::OnClickOk() {
    if (auto* popup = Get<Popup>()) popup->Hide();
}

void DailySpinScript::OnClickStore() {
    // Looked up before the popup hides, so the search does not depend on what hiding does to this
    // object.
    MenuHandler* handler = Owner().GetInParent<MenuHandler>();
    OnClickOk();
    if (handler) handler->TransitionToNextScreen(Menus::IAPShop);
}

// A routine that outlives the call, so the curve and the target come by value. `seconds` must be
// above zero, as it divides the time.
Routine DailySpinScript::AnimateWithCurve(AnimationCurve curve, float seconds, Ref<SceneObject> target,
                                          bool turnOffAfter, float wait) {
    if (wait > 0) co_await Seconds(wait);
    if (!target) co_return;
    target->SetActive(true);
    for (float t = 0; t <= seconds && _active; t += Time::Delta()) {
        const float v = curve.Evaluate(t / seconds);
        target->SetLocalScale({v, v, 1});
        co_await NextFrame();
    }
    // The loop seldom lands on the end itself. With 0.8 s and frames of 0.3 s it evaluates the
    // curve at 0, 0.375 and 0.75, then stops at 0.9 s; this step sets the value at 1.
    if (_active) {
        const float v = curve.Evaluate(1);
        target->SetLocalScale({v, v, 1});
    }
    if (turnOffAfter) target->SetActive(false);
}

}  // namespace kelto

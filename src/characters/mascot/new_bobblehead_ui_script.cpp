/*
 * Slides the mascot's bubble in and out, fills it with the current message and acts on its
 * buttons. While the first-time flow runs, CheckFTF polls the profile's step on every frame and
 * brings up that step's bubble; afterwards ShowMessage takes messages from the manager's rotation.
 * Showing is split over routines that run side by side and meet through shared flags: Hide clears
 * the old bubble away, WaitForHideToFinish fills the template, and Show slides it in. Init has to
 * run first, since OnEnable starts the watcher only after it.
 */
#include "characters/mascot/new_bobblehead_ui_script.h"

#include "core/events/event_enums.h"
#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/game/resource_manager.h"
#include "core/localization/localization_manager.h"
#include "economy/tickets/ticket_count_updater.h"
#include "engine/animation/animation_codecs.h"
#include "engine/base/log.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"
#include "services/analytics/analytics_manager.h"

namespace kelto {

KELTO_COMPONENT(NewBobbleheadUIScript);
using BobbleheadMessageUI = NewBobbleheadUIScript::BobbleheadMessageUI;
KELTO_STRUCT(BobbleheadMessageUI);

namespace {

using MessageType = NewBobbleheadManager::BobbleheadMessageType;
constexpr int TicketsOfTheFlow = 4;

// The replacements are keys too, each looked up before it is put into the text. Without a
// localization manager the bare key is returned, so a bubble still shows something.
std::string Localized(const std::string& key, const std::vector<std::string>& replacements) {
    const LocalizationManager* texts = LocalizationManager::Instance();
    if (!texts) return key;
    if (replacements.empty()) return texts->GetString(key);
    std::vector<std::string> filled;
    for (const std::string& replacement : replacements) filled.push_back(texts->GetString(replacement));
    return texts->GetFormattedString(key, filled);
}

// Null when either the path or the component is absent, which lets the setup methods skip parts
// that a template does not have.
template <class T>
T* At(SceneObject& root, const char* path) {
    SceneObject* found = root.Find(path);
    return found ? found->Get<T>() : nullptr;
}

}  // namespace

void BobbleheadMessageUI::Describe(Type<BobbleheadMessageUI>& type) {
    type.Field("MessageObject", &BobbleheadMessageUI::MessageObject)
        .Field("MessageType", &BobbleheadMessageUI::MessageType);
}

void NewBobbleheadUIScript::Describe(Type<NewBobbleheadUIScript>& type) {
    type.Field("MessageTemplates", &NewBobbleheadUIScript::MessageTemplates)
        .Field("ShowCurve", &NewBobbleheadUIScript::ShowCurve)
        .Field("MessageContainer", &NewBobbleheadUIScript::MessageContainer)
        .Field("yMin", &NewBobbleheadUIScript::yMin)
        .Field("yOffset", &NewBobbleheadUIScript::yOffset)
        .Operation("MessageDismissed", &NewBobbleheadUIScript::MessageDismissed)
        .Operation("MessageClicked", &NewBobbleheadUIScript::MessageClicked)
        .Operation("MessageClickedFTF", &NewBobbleheadUIScript::MessageClickedFTF);
}

NewBobbleheadUIScript* NewBobbleheadUIScript::Find() {
    return World::FindObjectOfType<NewBobbleheadUIScript>();
}

NewBobbleheadManager* NewBobbleheadUIScript::ManagerScript() {
    return NewBobbleheadManager::Instance();
}

// Without a profile the flow counts as being at step 0.
int NewBobbleheadUIScript::ProfilePhase() {
    const GameManager* game = GameManager::Instance();
    return game && game->HasProfile() ? game->PlayerData().gamePhase : 0;
}

// Tests the step the watcher last saw, not the profile's current one, so a change of step counts
// here only once CheckFTF has noticed it. The done flag is read directly.
bool NewBobbleheadUIScript::InFlow() const {
    const GameManager* game = GameManager::Instance();
    const bool done = game && game->HasProfile() && game->PlayerData().FirstTimeFlowDone;
    return gamePhase < FlowEnds && !done;
}

Routine NewBobbleheadUIScript::Init() {
    Log::Info("Bobblehead UI Init");
    // Only the first call puts the container at its hidden height and switches the templates off;
    // a later call leaves a bubble on screen as it is.
    if (!_inited) {
        SetContainerY(yMin - yOffset);
        for (const BobbleheadMessageUI& candidate : MessageTemplates)
            if (candidate.MessageObject) candidate.MessageObject->SetActive(false);
    }
    _inited = true;
    StartWatcher();
    co_await NextFrame();
}

void NewBobbleheadUIScript::StartWatcher() {
    if (_watching) return;
    _watching = true;
    // A step of -1 differs from the profile's ordinary steps, so the first check takes the current
    // one for a change and shows its bubble.
    gamePhase = -1;
    _watcher = Start(CheckFTF());
}

void NewBobbleheadUIScript::OnEnable() {
    // Slides and the watcher stop with the view; coming back, it shows the current step again.
    if (_inited) StartWatcher();
}

void NewBobbleheadUIScript::OnDisable() {
    // The stopped routines can no longer clear these flags themselves. Left set, they would make
    // later calls of Show, Hide and StartWatcher return at once.
    hiding = showing = false;
    _watching = false;
}

// Looks at the whole hierarchy, so a bubble that is switched on under a hidden screen does not
// count as visible.
bool NewBobbleheadUIScript::Visible() const {
    return currentMsg && currentMessageUI && currentMessageUI->MessageObject &&
           currentMessageUI->MessageObject->ActiveInHierarchy();
}

void NewBobbleheadUIScript::SetContainerY(float y) {
    if (RectTransform* container = MessageContainer.Get()) container->anchoredPosition.y = y;
}

bool NewBobbleheadUIScript::ShowMessage() {
    // A new request to show cancels a hide that was still waiting for the bubble to arrive.
    _hideWhenShown = false;
    if (InFlow()) {
        // The flow's bubble may have gone with a screen that hid it: the current step's comes back.
        if (Visible() || Sliding()) return false;
        return ShowFTFMessage(gamePhase);
    }
    NewBobbleheadManager* manager = ManagerScript();
    const BobbleheadMessage* next = manager ? manager->GetBobbleMessage() : nullptr;
    // Only a new message replaces the one there is: a bubble on screen stays current for hide and back.
    if (!next) return false;
    currentMsg = next;
    // The order matters: Hide raises `hiding`, which the other two check. The template is refilled
    // only after the old bubble is out, so its text does not change in view.
    Start(Hide());
    Start(WaitForHideToFinish());
    Start(Show());
    return true;
}

// Starts no Hide of its own, so a caller replacing a visible bubble has to hide it first, as
// CheckFTF does. A step without a bubble returns false and leaves currentMsg alone.
bool NewBobbleheadUIScript::ShowFTFMessage(int phase) {
    _hideWhenShown = false;
    NewBobbleheadManager* manager = ManagerScript();
    const BobbleheadMessage* next = manager ? manager->GetFTFBobbleMessage(phase) : nullptr;
    if (!next) return false;
    currentMsg = next;
    Start(WaitForHideToFinish());
    Start(Show());
    return true;
}

void NewBobbleheadUIScript::HideMessages() {
    // A bubble still on its way in goes again as soon as it has arrived.
    if (showing || hiding) _hideWhenShown = true;
    if (Visible()) Start(Hide());
}

// True whenever a bubble is visible, even for a first-time flow bubble, which stays where it is.
bool NewBobbleheadUIScript::OnAndroidClose() {
    if (!Visible()) return false;
    if (!isFTFMessage) MessageDismissed();
    return true;
}

// With no hide under way the template is filled straight away.
Routine NewBobbleheadUIScript::WaitForHideToFinish() {
    if (hiding) co_await Until([this] { return animationFinished && !hiding; });
    CreateMessage();
}

Routine NewBobbleheadUIScript::Show() {
    if (showing) co_return;
    showing = true;
    co_await NextFrame();
    co_await Until([this] { return animationFinished || !hiding; });
    // Show and Hide each wait for the other's flag to clear, so that only one of them moves the
    // container at a time.
    co_await Until([this] { return !hiding; });
    BobbleheadMessageShow.Raise();
    if (currentMessageUI && currentMessageUI->MessageObject) currentMessageUI->MessageObject->SetActive(true);
    for (float t = 0; t < SlideSeconds; t += Time::Delta()) {
        animationFinished = false;
        // The curve is read backwards here, from 1 down to 0, and forwards in Hide, so one curve
        // serves both ways. With yMin -400 and yOffset 20, a curve value of 1 gives -420, 0.5
        // gives -220 and 0 gives -20.
        SetContainerY(yMin * ShowCurve.Evaluate(1 - t / SlideSeconds) - yOffset);
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the curve's end, so the resting height is set
    // exactly.
    SetContainerY(-yOffset);
    animationFinished = true;
    showing = false;
    Log::Info("Showing done");
    // Carries out a HideMessages call that came during the slide. If that call also started a
    // Hide, which is waiting by now, this second one returns at once.
    if (_hideWhenShown) {
        _hideWhenShown = false;
        Start(Hide());
    }
}

Routine NewBobbleheadUIScript::Hide() {
    if (hiding) co_return;
    hiding = true;
    co_await Until([this] { return animationFinished || !showing; });
    co_await Until([this] { return !showing; });
    BobbleheadMessageHide.Raise();
    for (float t = 0; t < SlideSeconds; t += Time::Delta()) {
        animationFinished = false;
        SetContainerY(yMin * ShowCurve.Evaluate(t / SlideSeconds) - yOffset);
        co_await NextFrame();
    }
    SetContainerY(yMin - yOffset);
    // Switched off in the same step that clears `hiding`, so a routine waiting on that flag finds
    // the old template gone and can switch on its own.
    if (currentMessageUI && currentMessageUI->MessageObject) currentMessageUI->MessageObject->SetActive(false);
    hiding = false;
    animationFinished = true;
    Log::Info("Hiding done");
}

Routine NewBobbleheadUIScript::ShowFTFMessageDelayed() {
    // Checks the template's own switch, which Hide turns off at the end of its slide, and not
    // whether a parent screen is hidden.
    co_await Until([this] {
        return !currentMessageUI || !currentMessageUI->MessageObject || !currentMessageUI->MessageObject->ActiveSelf();
    });
    // Reads the step on waking, not when the wait began, so a step that moved on meanwhile shows
    // the newer bubble.
    ShowFTFMessage(gamePhase);
}

void NewBobbleheadUIScript::CreateMessage() {
    if (!currentMsg) return;
    const MessageType type = currentMsg->MessageType();
    if (type == MessageType::Unique) {
        // Nothing of its own to show; the template used before stays.
        isFTFMessage = false;
        return;
    }
    // currentMessageUI points into MessageTemplates, so that list must not be changed while the
    // view is in use. If no template has this type, the pointer keeps its earlier value.
    for (const BobbleheadMessageUI& candidate : MessageTemplates)
        if (candidate.MessageType == type) {
            currentMessageUI = &candidate;
            break;
        }
    if (!currentMessageUI || !currentMessageUI->MessageObject) return;
    // One bubble at a time: the other templates go.
    for (const BobbleheadMessageUI& other : MessageTemplates)
        if (&other != currentMessageUI && other.MessageObject) other.MessageObject->SetActive(false);
    if (type == MessageType::FirstTimeFlow) {
        SetupFTFMessage();
    } else {
        isFTFMessage = false;
        SetupGenericMessage();
    }
    currentMessageUI->MessageObject->SetActive(true);
}

void NewBobbleheadUIScript::SetupGenericMessage() {
    SceneObject& bubble = *currentMessageUI->MessageObject;
    const BobbleheadMessage& message = *currentMsg;
    if (Text* title = At<Text>(bubble, "Title")) {
        const GameManager* game = GameManager::Instance();
        // Cross-promotion titles come from the game manager as finished text and are not localized
        // here. Without a game manager the message's own title is used.
        if (message.ParameterType() == BobbleheadParameterType::ARCrosspromo && game) {
            title->SetText(game->CrosspromoARTitle);
        } else if (message.ParameterType() == BobbleheadParameterType::VKCrosspromo && game) {
            title->SetText(game->CrosspromoTitle);
        } else {
            // An empty title hides the whole object; since the template is reused, the next
            // message with a title has to switch it back on.
            title->Owner().SetActive(!message.Title().empty());
            if (!message.Title().empty()) title->SetText(Localized(message.Title(), message.TitleReplacements()));
        }
    }
    if (Text* description = At<Text>(bubble, "TextOffset/Description"))
        description->SetText(Localized(message.Description(), message.DescriptionReplacements()));
    if (UiImage* image = At<UiImage>(bubble, "Graphics/ImageMask/Image"); image && !message.Image().empty())
        image->sprite = message.Image();
    if (Button* close = At<Button>(bubble, "CloseButton")) {
        // Templates are reused, so without clearing, one press would also run the handlers added
        // for earlier messages.
        close->onClick.Clear();
        close->onClick.Add(*this, [this] { MessageDismissed(); });
    }
    // The action button is the first child of "Buttons"; any further children are left untouched.
    if (SceneObject* buttons = bubble.Find("Buttons"); buttons && !buttons->Children().empty())
        if (Button* action = buttons->Children().front()->Get<Button>()) {
            action->onClick.Clear();
            action->onClick.Add(*this, [this] { MessageClicked(); });
        }
}

void NewBobbleheadUIScript::SetupFTFMessage() {
    isFTFMessage = true;
    SceneObject& bubble = *currentMessageUI->MessageObject;
    const BobbleheadMessage& message = *currentMsg;
    if (Text* title = At<Text>(bubble, "Title")) {
        title->Owner().SetActive(!message.Title().empty());
        if (!message.Title().empty()) title->SetText(Localized(message.Title(), message.TitleReplacements()));
    }
    if (Text* description = At<Text>(bubble, "TextOffset/Description"))
        description->SetText(Localized(message.Description(), message.DescriptionReplacements()));
    if (UiImage* image = At<UiImage>(bubble, "Graphics/ImageMask/Image"); image && !message.Image().empty())
        image->sprite = message.Image();
    if (Button* close = At<Button>(bubble, "CloseButton")) {
        close->onClick.Clear();
        close->onClick.Add(*this, [this] { MessageDismissed(); });
    }
    SceneObject* buttons = bubble.Find("Buttons");
    if (!buttons) return;
    // The flow gives the two parameters a meaning of its own: the first holds "button" when the
    // bubble has an action button, and the second names the action that MessageClickedFTF runs.
    // With any other first value the whole "Buttons" object is hidden.
    const bool withButton = message.ParameterData1() == "button";
    if (withButton && !buttons->Children().empty())
        if (Button* action = buttons->Children().front()->Get<Button>()) {
            action->onClick.Clear();
            action->onClick.Add(*this, [this] { MessageClickedFTF(); });
        }
    buttons->SetActive(withButton);
}

// Switches the flow's bubbles off at once, without a slide; CheckFTF uses it when the flow is
// over.
void NewBobbleheadUIScript::HideFTFMessages() {
    for (const BobbleheadMessageUI& candidate : MessageTemplates)
        if (candidate.MessageType == MessageType::FirstTimeFlow && candidate.MessageObject)
            candidate.MessageObject->SetActive(false);
}

// Closing counts as a showing towards the message's limit, for flow bubbles as well. The flow's
// step does not move, so the same bubble can come back.
void NewBobbleheadUIScript::MessageDismissed() {
    if (Sliding() || !currentMsg) return;
    if (NewBobbleheadManager* manager = ManagerScript()) manager->UpdateShownMessage(currentMsg->Id());
    Start(Hide());
    Log::Info("Message Dismissed");
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
}

void NewBobbleheadUIScript::MessageClicked() {
    if (Sliding() || !currentMsg) return;
    // Held locally, so the message acted on below stays the one pressed even if something set off
    // by the hide replaces currentMsg.
    const BobbleheadMessage* message = currentMsg;
    Start(Hide());
    Log::Info("Message Clicked");
    if (NewBobbleheadManager* manager = ManagerScript()) manager->UpdateShownMessage(message->Id());
    // Saved before the button's action, because that may open a link and take the player out of
    // the game.
    if (GameManager* game = GameManager::Instance()) game->SaveGameNow();
    if (NewBobbleheadManager* manager = ManagerScript()) manager->DoButtonStuff(*message);
}

void NewBobbleheadUIScript::MessageClickedFTF() {
    if (Sliding() || !animationFinished || !currentMsg) return;
    const std::string action = currentMsg->ParameterData2();
    Start(Hide());
    // The introduction only raises its event: the step does not advance and nothing is saved here.
    if (action == "introduction") {
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::FTUE, std::string("introduction"));
        return;
    }
    GameManager* game = GameManager::Instance();
    if (!game || !game->HasProfile()) return;
    PlayerDataObject& p = game->PlayerData();
    if (action == "tickets") {
        TicketCountUpdater::TicketsAddedFrom({0, 0, 0});
        ResourceManager::AddTickets(TicketsOfTheFlow, "FirstTimeFlow");
    }
    // Any action but "introduction" moves the flow on, even an empty one. With "tickets" at step
    // 3, four tickets are added and step 4 is logged and saved; CheckFTF then sees the change and
    // brings up the bubble of step 4.
    p.gamePhase += 1;
    AnalyticsManager::LogFirstTimeFlow(p.gamePhase);
    if (action == "end") {
        // Step and flag are set together, and either is enough to end the flow for InFlow and
        // CheckFTF. The analytics call above has already logged the plain next step.
        p.gamePhase = FlowEnds;
        p.FirstTimeFlowDone = true;
        NBKeltoEventManager::AddKeltoEvent(NBKeltoEvents::FTUE, std::string("end"));
    }
    game->SaveGame();
}

// Hides the bubble without counting or saving, so an ignored message uses up none of its showings.
void NewBobbleheadUIScript::MessageNotInteractedWith() {
    Start(Hide());
    Log::Info("Ignored Message");
}

Routine NewBobbleheadUIScript::CheckFTF() {
    for (;;) {
        const GameManager* game = GameManager::Instance();
        const bool done = game && game->HasProfile() && game->PlayerData().FirstTimeFlowDone;
        // Checked before the step, so a finished flow shows no further bubble. Clearing _watching
        // lets OnEnable start a new watcher, which ends here on its first pass if the flow is
        // still done.
        if (gamePhase >= FlowEnds || done) {
            gamePhase = ProfilePhase();
            HideFTFMessages();
            _watching = false;
            co_return;
        }
        if (const int phase = ProfilePhase(); phase != gamePhase) {
            // Stored before anything is started, so each change is handled once and
            // ShowFTFMessageDelayed reads the new step.
            gamePhase = phase;
            // An earlier message may still be on screen, so the new bubble waits until its
            // template is off; with no message yet there is nothing to wait for.
            if (currentMsg) {
                if (Visible()) Start(Hide());
                Start(ShowFTFMessageDelayed());
            } else {
                ShowFTFMessage(gamePhase);
            }
        }
        co_await NextFrame();
    }
}

}  // namespace kelto

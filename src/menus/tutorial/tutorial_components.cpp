/*
 * Supplies the parts a tutorial is built from: some wait for the player, a bus event or a scene,
 * while others change the scene or raise events as the tutorial shows. The tutorial sets up its
 * active parts, then starts them, and releases them when it ends. Waiting parts usually subscribe
 * in set-up, report through IsCompleted(true) and unsubscribe on release. Several of the acting
 * parts report completion during set-up, so that they do not hold the tutorial back. Where a part
 * subscribes, it first removes its earlier subscription or checks a flag, so a repeated set-up
 * does not make it hear things twice.
 */
#include "menus/tutorial/tutorial_components.h"

#include "core/events/nb_kelto_event_manager.h"
#include "core/localization/localized_label.h"
#include "core/utilities/debug.h"
#include "engine/assets/asset_codecs.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "match/input/kelto_input_manager.h"
#include "menus/tutorial/tutorial_elements.h"
#include "ui/tweens/animation_scriptable.h"

namespace kelto {

KELTO_ENUM(TutorialPlayerType, Player1, Player2);
using InputType = InputReceivedTutorialComponent::InputType;
KELTO_ENUM(InputType, PositiveHorizontal, NegativeHorizontal, JumpDown, JumpUp);
KELTO_COMPONENT(TutorialBubbleTutorialComponent);
KELTO_COMPONENT(ObserverNBEventsTutorialComponent);
KELTO_COMPONENT(GameplayEventTutorialComponent);
KELTO_COMPONENT(InputReceivedTutorialComponent);
KELTO_COMPONENT(ButtonClickedTutorialComponent);
KELTO_COMPONENT(CompleteTutorialButtonTutorialComponent);
KELTO_COMPONENT(AddScenesTutorialComponent);
KELTO_COMPONENT(AnimationTutorialComponent);
KELTO_COMPONENT(CreateNBEventTutorialComponent);
KELTO_COMPONENT(NBKeltoGameplayEventTutorialComponent);
KELTO_COMPONENT(GameObjectTogglerTutorialComponent);
KELTO_COMPONENT(SetCanvasSortingOrderTutorialComponent);
KELTO_COMPONENT(ChangeLabelTutorialComponent);
KELTO_COMPONENT(TextTutorialComponent);
KELTO_COMPONENT(ButtonDisablerTutorialComponent);
KELTO_COMPONENT(GameObjectEnablerTutorialComponent);
KELTO_COMPONENT(ToggleOnCompleteTutorialComponent);
KELTO_COMPONENT(TimedTutorialComponent);
KELTO_COMPONENT(PlayerResourceGainedTutorialComponent);
using EventToObserve = ObserverNBEventsTutorialComponent::EventToObserve;
using TogglerEntry = GameObjectTogglerTutorialComponent::GameObjectTogglerEntry;
KELTO_STRUCT(EventToObserve);
KELTO_STRUCT(TogglerEntry);

// The speech bubble.

void TutorialBubbleTutorialComponent::Describe(Type<TutorialBubbleTutorialComponent>& type) {
    type.Field("messages", &TutorialBubbleTutorialComponent::_messages)
        .Field("waitToComplete", &TutorialBubbleTutorialComponent::_waitToComplete)
        .Field("tutorialBubbleController", &TutorialBubbleTutorialComponent::_tutorialBubbleController, Required);
}

void TutorialBubbleTutorialComponent::SetupTutorialComponent() {
    if (!_tutorialBubbleController) return;
    _tutorialBubbleController->OnMessageComplete.Remove(*this);
    _tutorialBubbleController->OnMessageComplete.Add(*this, [this] { MessageComplete(); });
}

void TutorialBubbleTutorialComponent::StartTutorialComponent() {
    WriteMessage();
}

// Does nothing once the index has passed the last message. Without a localization manager the key
// itself is written, so the bubble still shows something.
void TutorialBubbleTutorialComponent::WriteMessage() {
    if (!_tutorialBubbleController || _currentMessage >= static_cast<int>(_messages.size())) return;
    LocalizationManager* texts = LocalizationManager::Instance();
    const std::string& key = _messages[_currentMessage];
    _tutorialBubbleController->WriteText(texts ? texts->GetString(key) : key);
}

// Called when the bubble has finished a message. With three messages, the first two calls move the
// index to 1 and 2 and write the next message after a one-second pause. The third moves it to 3,
// which is past the end, so the part completes, after _waitToComplete seconds if that is above
// zero.
void TutorialBubbleTutorialComponent::MessageComplete() {
    ++_currentMessage;
    if (_currentMessage < static_cast<int>(_messages.size())) Start(NextMessage());
    else if (_waitToComplete > 0) Start(CompleteAfterWait());
    else IsCompleted(true);
}

Routine TutorialBubbleTutorialComponent::NextMessage() {
    co_await Seconds(1);
    WriteMessage();
}

Routine TutorialBubbleTutorialComponent::CompleteAfterWait() {
    co_await Seconds(_waitToComplete);
    IsCompleted(true);
}

void TutorialBubbleTutorialComponent::ReleaseTutorialComponent() {
    if (_tutorialBubbleController) _tutorialBubbleController->OnMessageComplete.Remove(*this);
    // The next showing starts from the first message again.
    _currentMessage = 0;
}

// Events of the bus.

void EventToObserve::Describe(Type<EventToObserve>& type) {
    type.Field("EventName", &EventToObserve::EventName).Field("EventsToComplete", &EventToObserve::EventsToComplete);
}

void ObserverNBEventsTutorialComponent::Describe(Type<ObserverNBEventsTutorialComponent>& type) {
    type.Field("eventsToObserve", &ObserverNBEventsTutorialComponent::_eventsToObserve);
}

// Covers a part destroyed while still listening, so that no registration is left behind for an
// object that is gone.
ObserverNBEventsTutorialComponent::~ObserverNBEventsTutorialComponent() {
    Listen(false);
}

// The flag makes repeated calls harmless. The names come from the keys of _counts, so the table
// must hold the same keys when listening stops as when it started.
void ObserverNBEventsTutorialComponent::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    for (const auto& [name, count] : _counts) {
        if (listen) NBKeltoEventManager::AddObserver(*this, name);
        else NBKeltoEventManager::RemoveObserver(*this, name);
    }
}

// A second set-up while the table is filled starts the counts again.
void ObserverNBEventsTutorialComponent::SetupTutorialComponent() {
    // Has to precede the clear: Listen finds the names to unregister in _counts, and with an empty
    // table the old registrations would stay.
    Listen(false);
    _counts.clear();
    // The table has one count per name, so two entries with the same name share it and the larger
    // EventsToComplete decides.
    for (const EventToObserve& entry : _eventsToObserve)
        if (!entry.EventName.empty()) _counts.emplace(entry.EventName, 0);
    Listen(true);
}

void ObserverNBEventsTutorialComponent::ReleaseTutorialComponent() {
    Listen(false);
}

// Counts the event, then checks every entry again. If A needs 2 and B needs 1, the sequence A, B
// leaves A at 1 and stores false; another A brings it to 2 and reports completion. Names not in
// the table are ignored.
void ObserverNBEventsTutorialComponent::EventHappened(const NBEvent& se) {
    auto found = _counts.find(se.EventName);
    if (found == _counts.end()) return;
    ++found->second;
    bool all = true;
    for (const EventToObserve& entry : _eventsToObserve) {
        auto count = _counts.find(entry.EventName);
        all = all && count != _counts.end() && count->second >= entry.EventsToComplete;
    }
    IsCompleted(all);
}

void GameplayEventTutorialComponent::Describe(Type<GameplayEventTutorialComponent>& type) {
    type.Field("gameplayEvent", &GameplayEventTutorialComponent::_gameplayEvent)
        .Field("amountToComplete", &GameplayEventTutorialComponent::_amountToComplete);
}

GameplayEventTutorialComponent::~GameplayEventTutorialComponent() {
    if (_listening) NBKeltoEventManager::RemoveObserver(*this, _gameplayEvent);
}

void GameplayEventTutorialComponent::SetupTutorialComponent() {
    if (_gameplayEvent.empty()) return;
    NBKeltoEventManager::RemoveObserver(*this, _gameplayEvent);
    NBKeltoEventManager::AddObserver(*this, _gameplayEvent);
    _listening = true;
}

void GameplayEventTutorialComponent::ReleaseTutorialComponent() {
    if (_listening) NBKeltoEventManager::RemoveObserver(*this, _gameplayEvent);
    _listening = false;
}

// With _amountToComplete at 3, the first two events only raise the count and the third completes
// the part. An amount of 1 or less completes on the first event.
void GameplayEventTutorialComponent::EventHappened(const NBEvent& se) {
    if (se.EventName != _gameplayEvent) return;
    if (++_eventCount >= _amountToComplete) IsCompleted(true);
}

// Input.

void InputReceivedTutorialComponent::Describe(Type<InputReceivedTutorialComponent>& type) {
    type.Field("player", &InputReceivedTutorialComponent::_player)
        .Field("inputType", &InputReceivedTutorialComponent::_inputType);
}

// Both subscriptions are removed whichever way the call goes, so switching on never doubles one.
// Then just the event that suits _inputType is added: the horizontal axis for the two directions,
// the jump button for the other two, each from the chosen player.
void InputReceivedTutorialComponent::Listen(bool listen) {
    const bool p1 = _player == TutorialPlayerType::Player1;
    const bool axis = _inputType == InputType::PositiveHorizontal || _inputType == InputType::NegativeHorizontal;
    Event<float>& horizontal = p1 ? KeltoInputManager::OnP1Horizontal : KeltoInputManager::OnP2Horizontal;
    Event<bool>& jump = p1 ? KeltoInputManager::OnP1JumpButtonPressed : KeltoInputManager::OnP2JumpButtonPressed;
    horizontal.Remove(*this);
    jump.Remove(*this);
    if (!listen) return;
    if (axis) horizontal.Add(*this, [this](float value) { Horizontal(value); });
    else jump.Add(*this, [this](bool down) { Jump(down); });
}

void InputReceivedTutorialComponent::SetupTutorialComponent() {
    Listen(true);
}

void InputReceivedTutorialComponent::ReleaseTutorialComponent() {
    Listen(false);
}

// The limits leave a dead zone around the centre: for PositiveHorizontal 0.25 is enough, while
// 0.05 or a push the other way is ignored and the part keeps listening.
void InputReceivedTutorialComponent::Horizontal(float value) {
    const bool met = _inputType == InputType::PositiveHorizontal ? value > 0.1f : value < -0.1f;
    if (!met) return;
    // Unsubscribing before the report means that a held direction, which may raise the event
    // repeatedly, completes the part once.
    Listen(false);
    IsCompleted(true);
}

void InputReceivedTutorialComponent::Jump(bool down) {
    // JumpDown wants down to be true and JumpUp wants it false, so the opposite half of a press is
    // skipped. Releasing a button that was held before set-up therefore satisfies JumpUp.
    if (down != (_inputType == InputType::JumpDown)) return;
    Listen(false);
    IsCompleted(true);
}

// Buttons.

void ButtonClickedTutorialComponent::Describe(Type<ButtonClickedTutorialComponent>& type) {
    type.Field("button", &ButtonClickedTutorialComponent::_button, Required);
}

// Nothing is reported here, so the tutorial waits for the click.
void ButtonClickedTutorialComponent::SetupTutorialComponent() {
    if (!_button) return;
    _button->onClick.Remove(*this);
    _button->onClick.Add(*this, [this] {
        Debug::Log(Owner().Name() + " clicked");
        IsCompleted(true);
    });
}

void ButtonClickedTutorialComponent::ReleaseTutorialComponent() {
    if (_button) _button->onClick.Remove(*this);
}

void CompleteTutorialButtonTutorialComponent::Describe(Type<CompleteTutorialButtonTutorialComponent>& type) {
    type.Field("button", &CompleteTutorialButtonTutorialComponent::_button, Required);
}

void CompleteTutorialButtonTutorialComponent::SetupTutorialComponent() {
    // Only clears the flag, since false is not reported. The click does not mark this part as done
    // either; it calls CompleteTutorial, which ends the whole tutorial even if other parts are
    // unfinished.
    IsCompleted(false);
    if (!_button) return;
    _button->onClick.Remove(*this);
    _button->onClick.Add(*this, [this] {
        Debug::Log(Owner().Name() + " clicked");
        if (Tutorial* tutorial = Owner().GetInParent<Tutorial>()) tutorial->CompleteTutorial();
    });
}

void CompleteTutorialButtonTutorialComponent::ReleaseTutorialComponent() {
    if (_button) _button->onClick.Remove(*this);
}

// Scenes and tweens.

void AddScenesTutorialComponent::Describe(Type<AddScenesTutorialComponent>& type) {
    type.Field("sceneToAdd", &AddScenesTutorialComponent::_sceneToAdd);
}

void AddScenesTutorialComponent::SetupTutorialComponent() {
    // Armed on each set-up, while the listener below is registered once and kept for later
    // showings. Both steps come before LoadScene, so that a load announced during that call is
    // still heard.
    _waiting = true;
    if (!_listening) {
        // The world keeps its listeners; this one asks through a handle, so it is quiet once the part is gone.
        _listening = true;
        Ref<AddScenesTutorialComponent> self(this);
        World::OnSceneLoaded([self](const std::string& name) {
            if (!self || !self->_waiting) return;
            self->_waiting = false;
            self->IsCompleted(name == self->_sceneToAdd);
        });
    }
    World::LoadScene(_sceneToAdd, true);
}

void AnimationTutorialComponent::Describe(Type<AnimationTutorialComponent>& type) {
    type.Field("gameObjectToAnimate", &AnimationTutorialComponent::_gameObjectToAnimate)
        .Field("animation", &AnimationTutorialComponent::_animation)
        .Field("delay", &AnimationTutorialComponent::_delay);
}

void AnimationTutorialComponent::StartTutorialComponent() {
    Start(Play());
}

// Completes when the animation routine has ended. If the animation or its target is not set, there
// is nothing to wait for and the part completes at once, so the tutorial is not held up.
Routine AnimationTutorialComponent::Play() {
    if (_animation && _gameObjectToAnimate)
        co_await _animation->AnimationRoutine(_gameObjectToAnimate, _delay, {});
    IsCompleted(true);
}

// Raising events.

void CreateNBEventTutorialComponent::Describe(Type<CreateNBEventTutorialComponent>& type) {
    type.Field("eventsOnSetup", &CreateNBEventTutorialComponent::_eventsOnSetup)
        .Field("eventsOnStart", &CreateNBEventTutorialComponent::_eventsOnStart)
        .Field("eventsOnRelease", &CreateNBEventTutorialComponent::_eventsOnRelease);
}

// Raising events gives nothing to wait for, so the part reports itself done here. The start and
// release lists are raised later, when the tutorial reaches those steps.
void CreateNBEventTutorialComponent::SetupTutorialComponent() {
    IsCompleted(true);
    for (const std::string& name : _eventsOnSetup) NBKeltoEventManager::AddGenericEvent(name);
}

void CreateNBEventTutorialComponent::StartTutorialComponent() {
    for (const std::string& name : _eventsOnStart) NBKeltoEventManager::AddGenericEvent(name);
}

void CreateNBEventTutorialComponent::ReleaseTutorialComponent() {
    for (const std::string& name : _eventsOnRelease) NBKeltoEventManager::AddGenericEvent(name);
}

void NBKeltoGameplayEventTutorialComponent::Describe(Type<NBKeltoGameplayEventTutorialComponent>& type) {
    type.Field("fireGameplayEventsOnSetup", &NBKeltoGameplayEventTutorialComponent::_fireGameplayEventsOnSetup)
        .Field("fireGameplayEventsOnStart", &NBKeltoGameplayEventTutorialComponent::_fireGameplayEventsOnStart)
        .Field("fireGameplayEventsOnRelease", &NBKeltoGameplayEventTutorialComponent::_fireGameplayEventsOnRelease);
}

// Works like the part above, but raises values of NBKeltoGameplayEvents through AddKeltoEvent
// instead of events known by a name.
void NBKeltoGameplayEventTutorialComponent::SetupTutorialComponent() {
    IsCompleted(true);
    for (NBKeltoGameplayEvents event : _fireGameplayEventsOnSetup) NBKeltoEventManager::AddKeltoEvent(event);
}

void NBKeltoGameplayEventTutorialComponent::StartTutorialComponent() {
    for (NBKeltoGameplayEvents event : _fireGameplayEventsOnStart) NBKeltoEventManager::AddKeltoEvent(event);
}

void NBKeltoGameplayEventTutorialComponent::ReleaseTutorialComponent() {
    for (NBKeltoGameplayEvents event : _fireGameplayEventsOnRelease) NBKeltoEventManager::AddKeltoEvent(event);
}

// Changing the scene while the tutorial shows.

void TogglerEntry::Describe(Type<TogglerEntry>& type) {
    type.Field("GameObject", &TogglerEntry::GameObject).Field("Status", &TogglerEntry::Status);
}

void GameObjectTogglerTutorialComponent::Describe(Type<GameObjectTogglerTutorialComponent>& type) {
    type.Field("toggleOnStart", &GameObjectTogglerTutorialComponent::_toggleOnStart)
        .Field("toggleOnTutorialSetup", &GameObjectTogglerTutorialComponent::_toggleOnTutorialSetup)
        .Field("toggleOnTutorialRelease", &GameObjectTogglerTutorialComponent::_toggleOnTutorialRelease);
}

// Entries are applied in list order, so if an object is listed twice, the last Status stands.
// Entries without an object are skipped.
void GameObjectTogglerTutorialComponent::Apply(const std::vector<GameObjectTogglerEntry>& entries) {
    for (const GameObjectTogglerEntry& entry : entries)
        if (entry.GameObject) entry.GameObject->SetActive(entry.Status);
}

// Belongs to the component's own start, not to the tutorial's steps, so these states can be
// applied without the tutorial ever being shown.
void GameObjectTogglerTutorialComponent::OnStart() {
    Apply(_toggleOnStart);
}

void GameObjectTogglerTutorialComponent::SetupTutorialComponent() {
    // Applied before the report, because the report may be the last one needed and release the
    // tutorial within that call. In the reverse order, the set-up states would then overwrite the
    // release states.
    Apply(_toggleOnTutorialSetup);
    IsCompleted(true);
}

void GameObjectTogglerTutorialComponent::ReleaseTutorialComponent() {
    Apply(_toggleOnTutorialRelease);
}

// Canvases have no sorting layers here: the order alone lifts one over the others.
void SetCanvasSortingOrderTutorialComponent::Describe(Type<SetCanvasSortingOrderTutorialComponent>& type) {
    type.Field("canvas", &SetCanvasSortingOrderTutorialComponent::_canvas, Required)
        .Field("sortingOrder", &SetCanvasSortingOrderTutorialComponent::_sortingOrder)
        .Field("sortingLayer", &SetCanvasSortingOrderTutorialComponent::_sortingLayer);
}

// The order is remembered here because StartTutorialComponent, which runs after all parts are set
// up, overwrites it. A canvas at 3 with _sortingOrder 50 is drawn at 50 once the tutorial starts
// and returns to 3 on release.
void SetCanvasSortingOrderTutorialComponent::SetupTutorialComponent() {
    IsCompleted(true);
    if (!_canvas) return;
    _rememberedOrder = _canvas->sortOrder;
    _rememberedOverride = _canvas->overrideSorting;
}

void SetCanvasSortingOrderTutorialComponent::StartTutorialComponent() {
    if (!_canvas) return;
    _canvas->overrideSorting = true;
    _canvas->sortOrder = _sortingOrder;
}

void SetCanvasSortingOrderTutorialComponent::ReleaseTutorialComponent() {
    if (_canvas) _canvas->sortOrder = _rememberedOrder;
}

void ChangeLabelTutorialComponent::Describe(Type<ChangeLabelTutorialComponent>& type) {
    type.Field("label", &ChangeLabelTutorialComponent::_label, Required)
        .Field("labelTextKey", &ChangeLabelTutorialComponent::_labelTextKey);
}

void ChangeLabelTutorialComponent::SetupTutorialComponent() {
    if (_label) _label->SetKey(_labelTextKey);
    IsCompleted(true);
}

void TextTutorialComponent::Describe(Type<TextTutorialComponent>& type) {
    type.Field("textComponent", &TextTutorialComponent::_textComponent, Required)
        .Field("textKey", &TextTutorialComponent::_textKey);
}

void TextTutorialComponent::SetupTutorialComponent() {
    // The base reports the flag as it stands, so the isCompleted field decides whether this part
    // counts as done from the beginning or leaves the tutorial waiting.
    TutorialComponent::SetupTutorialComponent();
    if (_textComponent) _textComponent->SetKey(_textKey);
}

// Disables the localized component and also empties the Text beside it, so the tutorial's wording
// does not stay on the screen.
void TextTutorialComponent::ReleaseTutorialComponent() {
    if (!_textComponent) return;
    _textComponent->SetEnabled(false);
    if (Text* text = _textComponent->Owner().Get<Text>()) text->SetText("");
}

void ButtonDisablerTutorialComponent::Describe(Type<ButtonDisablerTutorialComponent>& type) {
    type.Field("buttonsToDisable", &ButtonDisablerTutorialComponent::_buttonsToDisable);
}

void ButtonDisablerTutorialComponent::SetupTutorialComponent() {
    TutorialComponent::SetupTutorialComponent();
    for (const Ref<Button>& button : _buttonsToDisable)
        if (button) button->interactable = false;
}

// The earlier state is not remembered: each listed button becomes interactable, even one that was
// disabled before the tutorial. List only buttons that should be usable afterwards.
void ButtonDisablerTutorialComponent::ReleaseTutorialComponent() {
    for (const Ref<Button>& button : _buttonsToDisable)
        if (button) button->interactable = true;
}

void GameObjectEnablerTutorialComponent::Describe(Type<GameObjectEnablerTutorialComponent>& type) {
    type.Field("gameObjectsToShow", &GameObjectEnablerTutorialComponent::_gameObjectsToShow);
}

void GameObjectEnablerTutorialComponent::SetupTutorialComponent() {
    for (const Ref<SceneObject>& object : _gameObjectsToShow)
        if (object) object->SetActive(true);
}

// Hides the listed objects whether or not they were active before set-up, so this part suits
// objects that belong to the tutorial alone.
void GameObjectEnablerTutorialComponent::ReleaseTutorialComponent() {
    for (const Ref<SceneObject>& object : _gameObjectsToShow)
        if (object) object->SetActive(false);
}

void ToggleOnCompleteTutorialComponent::Describe(Type<ToggleOnCompleteTutorialComponent>& type) {
    type.Field("componentToListen", &ToggleOnCompleteTutorialComponent::_componentToListen)
        .Field("gameObjectToToggle", &ToggleOnCompleteTutorialComponent::_gameObjectToToggle);
}

// Mirrors another part: each status it raises is passed to the object's active state and then to
// this part's own flag. A true shows the object and reports completion; a false hides it and
// clears the flag. Without an object, the status is still followed.
void ToggleOnCompleteTutorialComponent::SetupTutorialComponent() {
    if (_componentToListen) {
        _componentToListen->OnTutorialComponentStatusChanged.Remove(*this);
        _componentToListen->OnTutorialComponentStatusChanged.Add(*this, [this](bool status) {
            if (_gameObjectToToggle) _gameObjectToToggle->SetActive(status);
            IsCompleted(status);
        });
    }
    // The object starts hidden and waits for the other part's next report.
    if (_gameObjectToToggle) _gameObjectToToggle->SetActive(false);
}

// Only stops listening; the object keeps the state that the last report gave it.
void ToggleOnCompleteTutorialComponent::ReleaseTutorialComponent() {
    if (_componentToListen) _componentToListen->OnTutorialComponentStatusChanged.Remove(*this);
}

void TimedTutorialComponent::Describe(Type<TimedTutorialComponent>&) {}
void PlayerResourceGainedTutorialComponent::Describe(Type<PlayerResourceGainedTutorialComponent>&) {}

}  // namespace kelto

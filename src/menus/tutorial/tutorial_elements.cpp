/*
 * Raises tutorial names on the event bus when a scene starts, and lets scene objects react to such
 * names. The profile's CompletedTutorials holds what is done: a name found there keeps the
 * launchers quiet and takes a dependant off its object. The elements are handed names from outside
 * and pass a matching one to hooks that subclasses override. The bubble stands apart from the bus:
 * it types through a Writer among its children and reports the end of a message by
 * OnMessageComplete.
 */
#include "menus/tutorial/tutorial_elements.h"

#include <cmath>

#include "core/events/nb_kelto_event_manager.h"
#include "core/game/game_manager.h"
#include "core/time/update_manager.h"
#include "core/utilities/writer.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(TutorialBubbleController);
KELTO_COMPONENT(TutorialArrow);
KELTO_COMPONENT(LaunchTutorial);
KELTO_COMPONENT(StartTutorial);
KELTO_COMPONENT(TutorialDependant);
KELTO_COMPONENT(TutorialTester);
KELTO_COMPONENT(TutorialElement);
KELTO_COMPONENT(TogglableTutorialElement);
KELTO_COMPONENT(TutorialTextLabel);
using TextTutorialEntry = TutorialTextLabel::TextTutorialEntry;
KELTO_STRUCT(TextTutorialEntry);
KELTO_STRUCT(TutorialEntry);

namespace {

// Without a profile, or with no set in it yet, nothing counts as completed. LaunchTutorial then
// raises its name all the same, while StartTutorial tests the profile itself because it has to
// write to it.
bool Completed(const std::string& name) {
    const PlayerDataObject* p = GameManager::Profile();
    return p && p->CompletedTutorials && p->CompletedTutorials->Contains(name);
}

}  // namespace

// The bubble.

void TutorialBubbleController::Describe(Type<TutorialBubbleController>& type) {
    type.Field("allowSkipping", &TutorialBubbleController::_allowSkipping)
        .Operation("OnClickBubble", &TutorialBubbleController::OnClickBubble);
}

// Without a Writer among the children nothing is typed and OnMessageComplete is not raised for the
// text.
void TutorialBubbleController::WriteText(const std::string& text) {
    Writer* writer = Owner().GetInChildren<Writer>(true);
    if (!writer) return;
    _typing = true;
    // The writer may finish after the bubble is gone, so the callback holds a Ref and tests it.
    Ref<TutorialBubbleController> self(this);
    writer->WriteText(text, [self] {
        if (!self) return;
        self->_typing = false;
        self->OnMessageComplete.Raise();
    });
}

// Between messages nothing types, and a tap there must not count as one more message finished.
void TutorialBubbleController::StopWriting() {
    if (!_allowSkipping || !_typing) return;
    if (Writer* writer = Owner().GetInChildren<Writer>(true)) writer->SkipWriting();
    // Cleared before the event goes out: a listener that writes the next message from it sets the
    // flag again, and clearing it afterwards would make that message impossible to skip.
    _typing = false;
    OnMessageComplete.Raise();
}

// The arrow.

void TutorialArrow::Describe(Type<TutorialArrow>& type) {
    type.Field("sizeOffsetMax", &TutorialArrow::_sizeOffsetMax).Field("speed", &TutorialArrow::_speed);
}

void TutorialArrow::OnEnable() {
    // The scale is taken on the first enable alone. OnDisable leaves the object at whatever stage
    // of the pulse it had reached, so a later reading would make that the new base.
    if (!_cached) {
        _origScale = Owner().LocalScale();
        _cached = true;
    }
    UpdateManager::OnUpdate.Remove(*this);
    UpdateManager::OnUpdate.Add(*this, [this] { Pulse(); });
}

void TutorialArrow::OnDisable() {
    UpdateManager::OnUpdate.Remove(*this);
}

void TutorialArrow::Pulse() {
    // k swings between -_sizeOffsetMax and +_sizeOffsetMax. At 0.5 the object goes from half as
    // wide and 1.5 times as high to the reverse. Both axes start from the stored scale, so nothing
    // adds up from frame to frame.
    const float k = std::sin(static_cast<float>(Time::Now()) * _speed) * _sizeOffsetMax;
    Owner().SetLocalScale({_origScale.x * (1 - k), _origScale.y * (1 + k), _origScale.z});
}

// Launchers.

void LaunchTutorial::Describe(Type<LaunchTutorial>& type) {
    type.Field("tutorialName", &LaunchTutorial::_tutorialName).Field("delay", &LaunchTutorial::_delay);
}

void LaunchTutorial::OnStart() {
    Start(OnStartRoutine());
}

// Completion is tested once, before the delay, and the name is not recorded here, so it is raised
// at each start until something else adds it to the profile.
Routine LaunchTutorial::OnStartRoutine() {
    if (Completed(_tutorialName)) co_return;
    if (_delay > 0) co_await Seconds(_delay);
    NBKeltoEventManager::AddGenericEvent(_tutorialName);
}

void StartTutorial::Describe(Type<StartTutorial>& type) {
    type.Field("tutorialName", &StartTutorial::_tutorialName);
}

void StartTutorial::OnStart() {
    Start(OnStartRoutine());
}

Routine StartTutorial::OnStartRoutine() {
    // The wait gives observers that register in the same frame time to do so. The profile is
    // fetched after it, so no pointer is held across the wait.
    co_await NextFrame();
    PlayerDataObject* p = GameManager::Profile();
    if (!p || Completed(_tutorialName)) co_return;
    NBKeltoEventManager::AddGenericEvent(_tutorialName);
    if (!p->CompletedTutorials) p->CompletedTutorials.emplace();
    // From here on the name counts as completed for TutorialManager too, whose Init raises it
    // again for an unfinished tutorial that has it as trigger.
    p->CompletedTutorials->Add(_tutorialName);
}

void TutorialDependant::Describe(Type<TutorialDependant>& type) {
    type.Field("tutorialName", &TutorialDependant::_tutorialName);
}

TutorialDependant::~TutorialDependant() {
    if (_listening) NBKeltoEventManager::RemoveObserver(*this, _tutorialName);
}

void TutorialDependant::OnEnable() {
    if (Completed(_tutorialName)) {
        Component::Destroy(*this);
        return;
    }
    if (_tutorialName.empty()) return;
    NBKeltoEventManager::RemoveObserver(*this, _tutorialName);
    NBKeltoEventManager::AddObserver(*this, _tutorialName);
    _listening = true;
}

void TutorialDependant::OnDisable() {
    if (_listening) NBKeltoEventManager::RemoveObserver(*this, _tutorialName);
    _listening = false;
}

void TutorialDependant::EventHappened(const NBEvent& se) {
    if (se.EventName == _tutorialName) Component::Destroy(*this);
}

void TutorialTester::Describe(Type<TutorialTester>& type) {
    type.Field("tutorialEventName", &TutorialTester::_tutorialEventName);
}

void TutorialTester::OnFrame() {
    const Input* input = EventSystem::CurrentInput();
    if (input && input->GetKeyDown("t")) NBKeltoEventManager::AddGenericEvent(_tutorialEventName);
}

// Elements.

void TutorialElement::Describe(Type<TutorialElement>& type) {
    type.Field("startEvent", &TutorialElement::_startEvent).Field("completeEvent", &TutorialElement::_completeEvent);
}

Routine TutorialElement::StartRoutine() {
    co_await Seconds(1);
}

// Both hooks run, the plain one first, so a subclass overrides whichever suits it:
// TogglableTutorialElement needs no name, TutorialTextLabel looks its text up by it.
void TutorialElement::OnTutorialEventStart(const std::string& name) {
    if (name != _startEvent) return;
    OnTutorialEventStartAction();
    OnTutorialEventStartAction(name);
}

void TutorialElement::OnTutorialEventCompleted(const std::string& name) {
    if (name != _completeEvent) return;
    OnTutorialEventCompleteAction();
    OnTutorialEventCompleteAction(name);
}

void TogglableTutorialElement::Describe(Type<TogglableTutorialElement>& type) {
    type.Field("activeOnDefault", &TogglableTutorialElement::_activeOnDefault);
}

Routine TogglableTutorialElement::StartRoutine() {
    Owner().SetActive(_activeOnDefault);
    co_await NextFrame();
}

void TogglableTutorialElement::OnTutorialEventStartAction() {
    Owner().SetActive(true);
}

void TogglableTutorialElement::OnTutorialEventCompleteAction() {
    Owner().SetActive(false);
}

void TextTutorialEntry::Describe(Type<TextTutorialEntry>& type) {
    type.Field("eventName", &TextTutorialEntry::_eventName).Field("text", &TextTutorialEntry::_text);
}

void TutorialTextLabel::Describe(Type<TutorialTextLabel>& type) {
    type.Field("textEntries", &TutorialTextLabel::_textEntries);
}

Routine TutorialTextLabel::StartRoutine() {
    // When two entries share an event name, emplace keeps the first text.
    for (const TextTutorialEntry& entry : _textEntries) _tutorialTexts.emplace(entry.EventName(), entry.TutorialText());
    co_await NextFrame();
}

void TutorialTextLabel::OnTutorialEventStartAction(const std::string& name) {
    auto found = _tutorialTexts.find(name);
    if (found == _tutorialTexts.end()) return;
    if (Text* text = Owner().Get<Text>()) text->SetText(found->second);
}

void TutorialEntry::Describe(Type<TutorialEntry>& type) {
    type.Field("triggerEvent", &TutorialEntry::_triggerEvent).Field("tutorialEvents", &TutorialEntry::_tutorialEvents);
}

}  // namespace kelto

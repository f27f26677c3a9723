/*
 * Connects scene content with the event bus in both directions. A listener registers under its
 * event name when enabled and leaves when disabled; an event reaches code through OnEventHappened
 * first and then the calls that content wired. The senders go the other way: each enum overload
 * turns its member into a name and ends in the string overload of SendNBEvent, which hands name
 * and payload to NBKeltoEventManager.
 */
#include "core/events/nb_event_listener.h"

#include "core/events/nb_kelto_event_manager.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(NBEventListener);
KELTO_COMPONENT(SendNBEvent);
KELTO_COMPONENT(SendNBKeltoEvent);

void NBEventListener::Describe(Type<NBEventListener>& type) {
    type.Field("eventName", &NBEventListener::_eventName, Required)
        .Field("onEventHappened", &NBEventListener::_OnEventHappened);
}

void NBEventListener::OnEnable() {
    NBKeltoEventManager::AddObserver(*this, _eventName);
}

// The name has to be the one used in OnEnable, or the registration under the old name stays
// behind.
void NBEventListener::OnDisable() {
    NBKeltoEventManager::RemoveObserver(*this, _eventName);
}

void NBEventListener::EventHappened(const NBEvent&) {
    OnEventHappened.Raise();
    // The result of Invoke is not used: a call that fails logs its fault and the remaining ones
    // still run.
    for (const auto& call : _OnEventHappened) call.Invoke();
}

std::string NBEventListener::ObserverId() {
    return Name();
}

void SendNBEvent::Describe(Type<SendNBEvent>& type) {
    type.Field("eventString", &SendNBEvent::_eventString)
        .Operation("OnSend", static_cast<void (SendNBEvent::*)()>(&SendNBEvent::OnSend));
}

void SendNBEvent::OnSend() {
    if (!_eventString.empty()) OnSend(_eventString);
}

void SendNBEvent::OnSend(const std::string& genericEvent, std::any data) {
    NBKeltoEventManager::AddGenericEvent(genericEvent, std::move(data));
}

void SendNBKeltoEvent::Describe(Type<SendNBKeltoEvent>&) {}

void SendNBKeltoEvent::OnSend(NBKeltoEvents member, std::any data) {
    SendNBEvent::OnSend(EnumName(member), std::move(data));
}

void SendNBKeltoEvent::OnSend(NBKeltoPracticeEvents member, std::any data) {
    SendNBEvent::OnSend(EnumName(member), std::move(data));
}

void SendNBKeltoEvent::OnSend(NBKeltoTournamentEvents member, std::any data) {
    SendNBEvent::OnSend(EnumName(member), std::move(data));
}

void SendNBKeltoEvent::OnSend(NBKeltoResourceEvents member, std::any data) {
    SendNBEvent::OnSend(EnumName(member), std::move(data));
}

void SendNBKeltoEvent::OnSend(NBKeltoAdEvents member, std::any data) {
    SendNBEvent::OnSend(EnumName(member), std::move(data));
}

}  // namespace kelto

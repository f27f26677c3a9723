#pragma once
#include <any>
#include <string>
#include <vector>

#include "core/events/event_enums.h"
#include "core/events/nb_event.h"
#include "core/events/operation_call.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kelto {

/// Listens for one event of the bus while enabled and then makes the calls that content wired to it; the event and
/// its payload are not passed on.
class NBEventListener : public Component, public INBEventObserver {
public:
    static void Describe(Type<NBEventListener>& type);

    void EventHappened(const NBEvent& se) override;
    /// The name of its object.
    std::string ObserverId() override;

    /// For code that listens through this component.
    Event<> OnEventHappened;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _eventName;
    std::vector<OperationCall> _OnEventHappened;
};

/// Raises an event of the bus from a button or an animation event.
class SendNBEvent : public Component {
public:
    static void Describe(Type<SendNBEvent>& type);

    /// Raises its own event without payload; nothing when it has none.
    void OnSend();
    void OnSend(const std::string& genericEvent, std::any data = {});

private:
    std::string _eventString;
};

/// The same, with the game's event enums.
class SendNBKeltoEvent : public SendNBEvent {
public:
    using DescribedBase = SendNBEvent;
    static void Describe(Type<SendNBKeltoEvent>& type);
    using SendNBEvent::OnSend;
    void OnSend(NBKeltoEvents member, std::any data = {});
    void OnSend(NBKeltoPracticeEvents member, std::any data = {});
    void OnSend(NBKeltoTournamentEvents member, std::any data = {});
    void OnSend(NBKeltoResourceEvents member, std::any data = {});
    void OnSend(NBKeltoAdEvents member, std::any data = {});
};

/// A data asset that stands for a gameplay event; nothing of the game derives from it yet.
class GameplayEvent {
public:
    virtual ~GameplayEvent() = default;
    virtual void TriggerGameplayEvent() = 0;
    virtual std::string GameplayEventName() = 0;
};

}  // namespace kelto

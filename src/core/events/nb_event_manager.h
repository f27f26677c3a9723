#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/event_bus.h"
#include "core/events/event_enums.h"
#include "core/utilities/singleton_base.h"
#include "engine/base/log.h"
#include "engine/scene/enum_names.h"

namespace kelto {

/// The string-keyed event bus as a manager of the boot scene. Every operation is static and works on the one bus;
/// the typed overloads turn an enum member into its name, so enums and free strings share one space of names.
template <class T>
class NBEventManager : public SingletonBase<NBEventManager<T>> {
public:
    using ObserverEventID = std::function<std::string()>;
    using ObserverEventHappened = std::function<void(const NBEvent&)>;

    static void AddGenericEvent(NBEvent se) {
        if (auto* bus = Bus()) bus->Raise(std::move(se));
    }
    static void AddGenericEvent(std::string eventName, std::any eventData = {}) {
        AddGenericEvent(NBEvent{std::move(eventName), std::move(eventData)});
    }
    template <BaseEventEnum E>
    static void AddGenericEvent(E member, std::any eventData = {}) {
        AddGenericEvent(EnumName(member), std::move(eventData));
    }

    static void AddObserver(INBEventObserver& observer, std::string_view eventName) {
        if (auto* bus = Bus()) bus->AddObserver(observer, eventName);
    }
    template <BaseEventEnum E>
    static void AddObserver(INBEventObserver& observer, E member) {
        AddObserver(observer, EnumName(member));
    }
    /// Wraps the callbacks in an observer that the bus keeps until it is removed.
    static std::shared_ptr<GenericObserver> AddObserver(ObserverEventID idCallback,
                                                        ObserverEventHappened eventFiredCallback,
                                                        std::string_view eventName) {
        auto observer = std::make_shared<GenericObserver>(std::move(idCallback), std::move(eventFiredCallback));
        if (auto* bus = Bus()) bus->AddObserver(observer, eventName);
        return observer;
    }
    template <BaseEventEnum E>
    static std::shared_ptr<GenericObserver> AddObserver(ObserverEventID idCallback,
                                                        ObserverEventHappened eventFiredCallback, E member) {
        return AddObserver(std::move(idCallback), std::move(eventFiredCallback), EnumName(member));
    }

    /// From one name, or from every name when it is empty. Nothing when the bus is gone, as at exit.
    static void RemoveObserver(const INBEventObserver& observer, std::string_view eventName) {
        if (auto* manager = NBEventManager::Instance()) manager->_bus.RemoveObserver(observer, eventName);
    }
    template <BaseEventEnum E>
    static void RemoveObserver(const INBEventObserver& observer, E member) {
        RemoveObserver(observer, EnumName(member));
    }

    /// Its step of the start-up: starts the drain of the queue once a frame, and ends after one frame.
    Routine Init() {
        Active = true;
        this->Start(CheckQueue());
        co_await NextFrame();
    }

    /// For tests and the driver.
    static const EventBus* Peek() { return Bus(); }

    /// Set by `Init`; the drain works only while it is.
    bool Active = false;

private:
    static EventBus* Bus() {
        auto* manager = NBEventManager::Instance();
        if (!manager) {
            Log::Fault("there is no event bus");
            return nullptr;
        }
        return &manager->_bus;
    }
    Routine CheckQueue() {
        for (;;) {
            if (Active) _bus.Drain();
            co_await NextFrame();
        }
    }

    EventBus _bus;
};

}  // namespace kelto

#include "core/events/event_bus.h"

#include <algorithm>

#include "core/utilities/debug.h"

namespace kelto {

INBEventObserver* EventBus::Entry::Live() const {
    if (isObject && !Object::Resolve(object)) return nullptr;
    return observer;
}

void EventBus::Raise(NBEvent se) {
    EventQueue.push_back(std::move(se));
    CheckQueueNow();
}

void EventBus::AddObserver(INBEventObserver& observer, std::string_view eventName) {
    Entry entry;
    entry.observer = &observer;
    if (auto* object = dynamic_cast<Object*>(&observer)) {
        entry.object = object->GetHandle();
        entry.isObject = true;
    }
    Register(std::move(entry), eventName);
}

void EventBus::AddObserver(std::shared_ptr<INBEventObserver> observer, std::string_view eventName) {
    Entry entry;
    entry.observer = observer.get();
    entry.kept = std::move(observer);
    Register(std::move(entry), eventName);
}

void EventBus::Register(Entry entry, std::string_view eventName) {
    RemoveObserver(*entry.observer, eventName);
    Observers[std::string(eventName)].push_back(std::move(entry));
}

void EventBus::RemoveObserver(const INBEventObserver& observer, std::string_view eventName) {
    auto removeFirst = [&](std::vector<Entry>& list) {
        auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.observer == &observer; });
        if (found != list.end()) list.erase(found);
    };
    if (eventName.empty()) {
        for (auto& [name, list] : Observers) removeFirst(list);
        return;
    }
    auto list = Observers.find(eventName);
    if (list == Observers.end()) list = Observers.emplace(std::string(eventName), std::vector<Entry>{}).first;
    removeFirst(list->second);
}

void EventBus::CheckQueueNow() {
    if (EventQueue.empty()) return;
    while (!EventQueue.empty()) {
        TempEvents.push_back(std::move(EventQueue.front()));
        EventQueue.pop_front();
    }
    // An observer that throws ends its event's delivery; the events after it in the batch wait for the next
    // dispatch, where they go out before the event that is raised then.
    while (!TempEvents.empty()) {
        NBEvent next = std::move(TempEvents.front());
        TempEvents.pop_front();
        ActivateEvent(next);
    }
}

void EventBus::Drain() {
    CheckQueueNow();
}

void EventBus::ActivateEvent(const NBEvent& se) {
    // The dispatch log is written in debug builds only, so it is put together only there.
    const bool logged = Debug::isDebugBuild();
    std::string text = logged ? "Fired Event: " + se.EventName : std::string();
    if (auto list = Observers.find(se.EventName); list != Observers.end()) {
        // A copy: observers added or removed during the delivery do not change who receives this event.
        const std::vector<Entry> receivers = list->second;
        for (const Entry& entry : receivers) {
            INBEventObserver* observer = entry.Live();
            if (!observer) {
                if (logged) text += "\nObserver Destroyed";
                continue;
            }
            observer->EventHappened(se);
            if (logged) text += "\nSent Notice to " + observer->ObserverId();
        }
    }
    if (logged) Debug::Log(text);
}

int EventBus::ObserverCount(std::string_view eventName) const {
    auto list = Observers.find(eventName);
    return list == Observers.end() ? 0 : static_cast<int>(list->second.size());
}

bool EventBus::HasList(std::string_view eventName) const {
    return Observers.find(eventName) != Observers.end();
}

}  // namespace kelto

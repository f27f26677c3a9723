#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/nb_event.h"
#include "engine/scene/object.h"

namespace kelto {

/// The queue and the registrations behind the bus manager. Every raise is dispatched at once, synchronously: all the
/// observers of an event have it before the raising call returns, in the order they registered. Main thread only.
class EventBus {
public:
    /// Queues the event and dispatches the whole queue.
    void Raise(NBEvent se);
    /// Registers under a name, moving an earlier registration under it to the end. An observer that is a scene
    /// component drops out of deliveries once destroyed.
    void AddObserver(INBEventObserver& observer, std::string_view eventName);
    /// The bus keeps the observer alive until it is removed.
    void AddObserver(std::shared_ptr<INBEventObserver> observer, std::string_view eventName);
    /// From one name, or from every name when `eventName` is empty; the first registration only.
    void RemoveObserver(const INBEventObserver& observer, std::string_view eventName);
    /// Delivers what is left in the queue; once a frame.
    void Drain();

    /// Registrations under a name, and whether the name has a list at all (for tests and the driver).
    int ObserverCount(std::string_view eventName) const;
    bool HasList(std::string_view eventName) const;

private:
    struct Entry {
        INBEventObserver* observer = nullptr;
        std::shared_ptr<INBEventObserver> kept;  // for observers the bus owns
        Handle object;                           // for observers that are objects of the world
        bool isObject = false;
        INBEventObserver* Live() const;
    };

    void Register(Entry entry, std::string_view eventName);
    void CheckQueueNow();
    void ActivateEvent(const NBEvent& se);

    std::deque<NBEvent> EventQueue;
    std::deque<NBEvent> TempEvents;
    std::map<std::string, std::vector<Entry>, std::less<>> Observers;
};

}  // namespace kelto

#pragma once
#include <any>
#include <functional>
#include <string>

namespace kelto {

/// An event of the bus: a name and, maybe, a payload.
struct NBEvent {
    std::string EventName;
    std::any EventObject;  // empty for none
};

/// What every observer of the bus is.
class INBEventObserver {
public:
    virtual ~INBEventObserver() = default;
    /// An event this observer is registered for.
    virtual void EventHappened(const NBEvent& se) = 0;
    /// Its name in the dispatch log.
    virtual std::string ObserverId() = 0;
};

/// A pair of callbacks standing in for an observer class; keep it to remove it again.
class GenericObserver : public INBEventObserver {
public:
    GenericObserver(std::function<std::string()> idDel, std::function<void(const NBEvent&)> happenedDel)
        : idDel(std::move(idDel)), happenedDel(std::move(happenedDel)) {}
    void EventHappened(const NBEvent& se) override { happenedDel(se); }
    std::string ObserverId() override { return idDel(); }

private:
    std::function<std::string()> idDel;
    std::function<void(const NBEvent&)> happenedDel;
};

}  // namespace kelto

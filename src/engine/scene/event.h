#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace kelto {

/// A multicast event. Handlers run in the order added, over a snapshot taken when raised, so a handler may add or
/// remove handlers (removed ones that have not run yet are skipped) and may raise the event again.
/// Each handler is keyed by its owner; one owned by an `Object` drops out when that object dies.
/// A handler that may outlive its owner captures a `Ref`, never `this`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler owned by an object; it is removed when the object dies.
    void Add(const Object& owner, Handler handler) { Insert(&owner, owner.GetHandle(), std::move(handler)); }
    /// Adds a handler under any key that outlives it (a static subscriber); remove it by the same key.
    void Add(const void* key, Handler handler) { Insert(key, {}, std::move(handler)); }
    void Remove(const void* key) {
        std::erase_if(_entries, [key](const std::shared_ptr<Entry>& e) {
            if (e->key != key) return false;
            e->removed = true;
            return true;
        });
    }
    void Remove(const Object& owner) { Remove(static_cast<const void*>(&owner)); }
    void Clear() {
        for (auto& e : _entries) e->removed = true;
        _entries.clear();
    }
    bool Empty() const { return _entries.empty(); }
    int Count() const { return static_cast<int>(_entries.size()); }

    void Raise(Args... args) {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->removed) continue;
            if (entry->owned && !Object::Resolve(entry->owner)) {
                Remove(entry->key);
                continue;
            }
            entry->handler(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct Entry {
        const void* key;
        Handle owner;
        bool owned;
        Handler handler;
        bool removed = false;
    };
    void Insert(const void* key, Handle owner, Handler handler) {
        _entries.push_back(std::make_shared<Entry>(Entry{key, owner, owner.generation != 0, std::move(handler)}));
    }
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace kelto

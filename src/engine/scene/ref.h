#pragma once
#include <compare>
#include <cstddef>
#include <type_traits>

#include "engine/scene/object.h"

namespace kelto {

[[noreturn]] void ThrowDeadReference(const char* type);

/// The only way to keep an object or a component: a weak handle that reads as none once its target is gone.
/// Following a dead one throws `DeadReference`, so a stale reference is a visible error and never undefined.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : _handle(target.GetHandle()) {}
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : _handle(other.GetHandle()) {}

    /// The target, or none when it is gone.
    T* Get() const { return static_cast<T*>(Object::Resolve(_handle)); }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return _handle == other._handle; }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }
    Handle GetHandle() const { return _handle; }

    /// A reference to the same object seen as another type, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T& Deref() const {
        T* target = Get();
        if (!target) ThrowDeadReference(_handle.generation == 0 ? "empty reference" : "dead reference");
        return *target;
    }

    Handle _handle;
};

}  // namespace kelto

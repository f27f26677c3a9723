#pragma once
#include <memory>

namespace kelto {

/// A saved record held by another: it may be none, it is copied whole, and two compare by content.
/// Records refer to one another only through these, so a profile is always a tree.
template <class T>
class Box {
public:
    Box() = default;
    Box(std::nullptr_t) {}
    Box(T value) : _value(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : _value(other._value ? std::make_unique<T>(*other._value) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) _value = other._value ? std::make_unique<T>(*other._value) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;

    explicit operator bool() const { return static_cast<bool>(_value); }
    T* get() const { return _value.get(); }
    T* operator->() const { return _value.get(); }
    T& operator*() const { return *_value; }
    /// Makes a record with its constructor's values, replacing any held one.
    T& Emplace() {
        _value = std::make_unique<T>();
        return *_value;
    }
    void Reset() { _value.reset(); }

    bool operator==(const Box& other) const {
        if (!_value || !other._value) return !_value && !other._value;
        return *_value == *other._value;
    }

private:
    std::unique_ptr<T> _value;
};

}  // namespace kelto

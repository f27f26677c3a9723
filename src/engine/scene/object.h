#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kelto {

class TypeInfo;

/// What a dead `Ref` throws when it is followed. The engine catches it at the boundary of the callback that did it.
class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The slot that a `Ref` points at: index and generation.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

/// Anything a `Ref` can keep: scene objects, components and data assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return _handle; }
    /// Counts up with every object made and is never reused, unlike a handle's slot: of two objects, the one made
    /// later has the higher serial, whatever was made and destroyed before either. What must play alike after any
    /// history (the order of touches told, say) is ordered by this, never by handles or addresses.
    uint64_t Serial() const { return _serial; }
    /// The object's type as content names it, or none for an undescribed one.
    const TypeInfo* GetType() const;
    /// A name that tells a reader of the log which object this is.
    virtual std::string DebugName() const;

    /// The live object in a slot, or none when it has been destroyed.
    static Object* Resolve(Handle handle);

private:
    Handle _handle;
    uint64_t _serial;
};

}  // namespace kelto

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

class Object;

/// A slot of the table that handles index: the object in it, and the generation that a handle to it must carry.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

namespace object_slots {
/// The table as it stands, kept by `Object` as it grows: read inline, since references are followed millions of
/// times a match. Slot 0 is never used, so that an empty handle reads as none.
inline const ObjectSlot* table = nullptr;
inline uint32_t count = 0;
}  // namespace object_slots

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
    /// Counts the writes to the object's described fields that pass by its setters: content read into it, a copy's
    /// fields, animation, the driver. What polls fields for edits compares this first.
    uint32_t FieldEdits() const { return _fieldEdits; }

    /// The live object in a slot, or none when it has been destroyed.
    static Object* Resolve(Handle handle) {
        if (handle.index == 0 || handle.index >= object_slots::count) return nullptr;
        const ObjectSlot& slot = object_slots::table[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    template <class T>
    friend class Type;
    Handle _handle;
    uint64_t _serial;
    uint32_t _fieldEdits = 0;
};

}  // namespace kelto

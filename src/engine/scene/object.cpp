#include "engine/scene/object.h"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

/// Freed slots are reused with a new generation.
struct Slots {
    std::vector<ObjectSlot> slots{ObjectSlot{}};
    std::vector<uint32_t> free;
    uint64_t made = 0;
};

/// Never destroyed: objects kept in other statics may die after it at exit, and still free their slots.
Slots& TheSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& s = TheSlots();
    uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
        object_slots::table = s.slots.data();
        object_slots::count = static_cast<uint32_t>(s.slots.size());
    }
    s.slots[index].object = this;
    _handle = {index, s.slots[index].generation};
    _serial = ++s.made;
}

Object::~Object() {
    Slots& s = TheSlots();
    ObjectSlot& slot = s.slots[_handle.index];
    slot.object = nullptr;
    ++slot.generation;
    s.free.push_back(_handle.index);
}

const TypeInfo* Object::GetType() const {
    return TypeInfo::Find(typeid(*this));
}

std::string Object::DebugName() const {
    const TypeInfo* type = GetType();
    return type ? type->Name() : "object";
}

void ThrowDeadReference(const char* what) {
    throw DeadReference(fmt::format("followed an {}", what));
}

}  // namespace kelto

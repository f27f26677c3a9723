#include "engine/scene/object.h"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/type.h"

namespace kelto {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

/// Slot 0 is never used, so that an empty handle reads as none. Freed slots are reused with a new generation.
struct Slots {
    std::vector<Slot> slots{Slot{}};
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
    }
    s.slots[index].object = this;
    _handle = {index, s.slots[index].generation};
    _serial = ++s.made;
}

Object::~Object() {
    Slots& s = TheSlots();
    Slot& slot = s.slots[_handle.index];
    slot.object = nullptr;
    ++slot.generation;
    s.free.push_back(_handle.index);
}

Object* Object::Resolve(Handle handle) {
    const Slots& s = TheSlots();
    if (handle.index == 0 || handle.index >= s.slots.size()) return nullptr;
    const Slot& slot = s.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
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

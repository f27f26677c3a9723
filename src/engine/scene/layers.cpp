/*
 * Keeps one process-wide table of 32 names, shared by lookup, naming and mask building; a name's
 * index is its layer number.
 */
#include "engine/scene/layers.h"

#include <array>

namespace kelto::Layers {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

int FromName(std::string_view name) {
    // Slots past the initial list hold empty strings, so an empty name must match none.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && Names()[i] == name) return i;
    return -1;
}

const std::string& Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[layer] : none;
}

void Define(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

// With the initial names, "Water" and "UI" give 16 | 32 = 48.
int Mask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names)
        if (int layer = FromName(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

}  // namespace kelto::Layers

/*
 * Keeps the groups in a flat vector in which each one holds the index of its parent. Names are
 * looked up by a linear search, and a group's level is worked out on request by walking from it up
 * to Master. Groups are added but never removed, so an index stays good for the life of the mixer.
 */
#include "engine/audio/mixer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace kelto {

Mixer::Mixer() {
    // Master takes index 0 and keeps the default parent of -1, which ends the walk in `Gain`.
    _groups.push_back({std::string(Master)});
}

bool Mixer::AddGroup(std::string_view name, std::string_view parent) {
    const int parentIndex = Find(parent);
    // The parent must already exist, so its index is lower than the child's and the tree can hold
    // no cycle.
    if (Find(name) >= 0 || parentIndex < 0) {
        Log::Fault(fmt::format("Cannot add the sound group {} under {}", name, parent));
        return false;
    }
    _groups.push_back({std::string(name), parentIndex});
    return true;
}

bool Mixer::Has(std::string_view name) const {
    return Find(name) >= 0;
}

void Mixer::SetVolume(std::string_view group, float decibels) {
    if (Group* found = Edit(group)) {
        found->decibels = Clamp(decibels, SilentDecibels, LoudestDecibels);
        if (_onChange) _onChange();
    }
}

float Mixer::Volume(std::string_view group) const {
    const int index = Find(group);
    // An unknown name reads as 0 decibels without a fault, unlike in the setters.
    return index < 0 ? 0.f : _groups[index].decibels;
}

void Mixer::SetMute(std::string_view group, bool muted) {
    if (Group* found = Edit(group)) {
        found->muted = muted;
        if (_onChange) _onChange();
    }
}

bool Mixer::IsMuted(std::string_view group) const {
    const int index = Find(group);
    return index >= 0 && _groups[index].muted;
}

float Mixer::Gain(std::string_view group) const {
    float gain = 1;
    for (int index = Find(group); index >= 0; index = _groups[index].parent) {
        const Group& each = _groups[index];
        if (each.muted || each.decibels <= SilentDecibels) return 0;
        // Decibels add up along the path, so factors multiply: -20 under a Master at -20 gives 0.1
        // * 0.1 = 0.01.
        gain *= std::pow(10.f, each.decibels / 20);
    }
    return gain;
}

int Mixer::Find(std::string_view name) const {
    for (size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

Mixer::Group* Mixer::Edit(std::string_view name) {
    const int index = Find(name);
    if (index < 0) {
        Log::Fault(fmt::format("There is no sound group {}", name));
        return nullptr;
    }
    // Points into the vector, so it must not be kept across an `AddGroup`, which may move the
    // groups.
    return &_groups[index];
}

}  // namespace kelto

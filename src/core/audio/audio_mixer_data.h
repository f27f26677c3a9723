#pragma once
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace kelto {

template <class T>
class Type;

/// A group of the mixer and the group it sits under.
struct MixerGroupEntry {
    std::string name;
    std::string parent = "Master";
    static void Describe(Type<MixerGroupEntry>& type);
};

/// A level that the game sets by name, in decibels, and the group whose volume it is.
struct MixerLevelEntry {
    std::string name;
    std::string group;
    static void Describe(Type<MixerLevelEntry>& type);
};

/// The mixer of the game's sound, as content: its groups, parents first, and its named levels.
class AudioMixerData : public DataAsset {
public:
    static void Describe(Type<AudioMixerData>& type);

    std::vector<MixerGroupEntry> groups;
    std::vector<MixerLevelEntry> levels;
};

}  // namespace kelto

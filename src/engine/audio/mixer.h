#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelto {

/// Named groups of voices in a tree under "Master". A group's volume and mute apply to every voice routed to it
/// and to every group below it.
class Mixer {
public:
    static constexpr std::string_view Master = "Master";
    /// At or below this a group is silent.
    static constexpr float SilentDecibels = -80;
    static constexpr float LoudestDecibels = 20;

    Mixer();

    /// A fault when the name is taken or the parent unknown.
    bool AddGroup(std::string_view name, std::string_view parent = Master);
    bool Has(std::string_view name) const;

    /// Decibels, clamped to [SilentDecibels, LoudestDecibels]; 0 leaves the sound as it is.
    void SetVolume(std::string_view group, float decibels);
    float Volume(std::string_view group) const;
    void SetMute(std::string_view group, bool muted);
    bool IsMuted(std::string_view group) const;

    /// The factor on the amplitude of a voice in this group, through all its parents: 0 when one of them is muted.
    float Gain(std::string_view group) const;

    /// Called after every change of a volume or a mute.
    void OnChange(std::function<void()> handler) { _onChange = std::move(handler); }

private:
    struct Group {
        std::string name;
        int parent = -1;
        float decibels = 0;
        bool muted = false;
    };

    int Find(std::string_view name) const;
    /// Faults on an unknown name.
    Group* Edit(std::string_view name);

    std::vector<Group> _groups;
    std::function<void()> _onChange;
};

}  // namespace kelto

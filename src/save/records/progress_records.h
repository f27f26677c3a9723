/*
 * Defines the small records that hold progression state, together with the enums they store and
 * the saved names of those enums. A tree node carries its own state and a DataId number, while
 * mission and reward states live in records of their own. Every enum has a fixed int32_t base and
 * explicit values, and each also has a SavedEnumName specialisation at the end.
 */
#pragma once
#include <cstdint>

#include "save/saved_types.h"

namespace kelto {

template <class R>
class RecordType;

/// The state of one node of a progression tree.
struct TreeNodeDataObject {
    enum class NodeType : int32_t { MissionNode = 0, RewardNode = 1 };
    // Inactive is the only negative state, so it sorts below Locked in a numeric comparison. A
    // zero value means Locked, not Inactive.
    enum class NodeStateEnum : int32_t { Inactive = -1, Locked = 0, Unlockable = 1, Unlocked = 2, Done = 3 };

    static constexpr const char* SavedName = "Serializer.TreeNodeDataObject";
    static void Describe(RecordType<TreeNodeDataObject>& type);
    TreeNodeDataObject() = default;
    explicit TreeNodeDataObject(Blank) {}
    // The argument order differs from the member order: the type and state come before dataId.
    // Swapping id and dataId still compiles, as both are int32_t.
    TreeNodeDataObject(int32_t id, NodeType nodeType, NodeStateEnum nodeState, int32_t dataId)
        : Id(id), DataId(dataId), NState(nodeState), NType(nodeType) {}
    bool operator==(const TreeNodeDataObject&) const = default;

    int32_t Id = 0;
    int32_t DataId = 0;
    // Empty braces give the enumerator with value 0, so a default or Blank node is a Locked
    // MissionNode with both ids 0.
    NodeStateEnum NState{};
    NodeType NType{};
};

struct MissionDataObject {
    // From Played upwards the star count is the value minus one: Played (1) gives 0 and Star3 (4)
    // gives 3. Unplayed (0) does not fit that sum and needs its own case.
    enum class MissionStateEnum : int32_t { Unplayed = 0, Played = 1, Star1 = 2, Star2 = 3, Star3 = 4 };

    static constexpr const char* SavedName = "Serializer.MissionDataObject";
    static void Describe(RecordType<MissionDataObject>& type);
    MissionDataObject() = default;
    explicit MissionDataObject(Blank) {}
    explicit MissionDataObject(MissionStateEnum state) : MissionState(state) {}
    bool operator==(const MissionDataObject&) const = default;

    // Starts as Unplayed, the enumerator with value 0.
    MissionStateEnum MissionState{};
};

struct RewardDataObject {
    enum class RewardStateEnum : int32_t { Unclaimed = 0, Claimed = 1 };

    static constexpr const char* SavedName = "Serializer.RewardDataObject";
    static void Describe(RecordType<RewardDataObject>& type);
    RewardDataObject() = default;
    explicit RewardDataObject(Blank) {}
    explicit RewardDataObject(RewardStateEnum state) : RewardState(state) {}
    bool operator==(const RewardDataObject&) const = default;

    // Starts as Unclaimed, the enumerator with value 0.
    RewardStateEnum RewardState{};
};

/// A requirement of a legacy daily sport challenge.
struct KeltoMissionRequirement {
    enum class RequirementType : int32_t { Character = 0, Arena = 1, Skill = 2 };

    static constexpr const char* SavedName = "Serializer.KeltoMissionRequirement";
    static void Describe(RecordType<KeltoMissionRequirement>& type);
    KeltoMissionRequirement() = default;
    explicit KeltoMissionRequirement(Blank) {}
    // Takes para by value and moves it into param, so a temporary string is not copied again.
    KeltoMissionRequirement(RequirementType reqType, String para) : param(std::move(para)), type(reqType) {}
    bool operator==(const KeltoMissionRequirement&) const = default;

    String param;
    RequirementType type{};
};

// An explicit specialisation must be visible before the first use that would instantiate the
// template, so these stay in the header next to their enums. The plus sign in the string joins the
// nested enum to its owner.
template <>
struct SavedEnumName<TreeNodeDataObject::NodeType> {
    static constexpr const char* value = "Serializer.TreeNodeDataObject+NodeType";
};
template <>
struct SavedEnumName<TreeNodeDataObject::NodeStateEnum> {
    static constexpr const char* value = "Serializer.TreeNodeDataObject+NodeStateEnum";
};
template <>
struct SavedEnumName<MissionDataObject::MissionStateEnum> {
    static constexpr const char* value = "Serializer.MissionDataObject+MissionStateEnum";
};
template <>
struct SavedEnumName<RewardDataObject::RewardStateEnum> {
    static constexpr const char* value = "Serializer.RewardDataObject+RewardStateEnum";
};
template <>
struct SavedEnumName<KeltoMissionRequirement::RequirementType> {
    static constexpr const char* value = "Serializer.KeltoMissionRequirement+RequirementType";
};

}  // namespace kelto

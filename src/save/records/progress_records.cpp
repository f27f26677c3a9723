/*
 * Lists the saved members of the tree node, mission, reward and mission requirement records for
 * RecordType, each under its own string.
 */
#include "save/records/progress_records.h"

#include "save/format/codecs.h"

namespace kelto {

void TreeNodeDataObject::Describe(RecordType<TreeNodeDataObject>& type) {
    type.Field("Id", &TreeNodeDataObject::Id)
        .Field("DataId", &TreeNodeDataObject::DataId)
        .Field("NState", &TreeNodeDataObject::NState)
        .Field("NType", &TreeNodeDataObject::NType);
}

void MissionDataObject::Describe(RecordType<MissionDataObject>& type) {
    type.Field("MissionState", &MissionDataObject::MissionState);
}

void RewardDataObject::Describe(RecordType<RewardDataObject>& type) {
    type.Field("RewardState", &RewardDataObject::RewardState);
}

void KeltoMissionRequirement::Describe(RecordType<KeltoMissionRequirement>& type) {
    // Follows the member order, param before type, although the constructor takes the type first.
    type.Field("param", &KeltoMissionRequirement::param).Field("type", &KeltoMissionRequirement::type);
}

}  // namespace kelto

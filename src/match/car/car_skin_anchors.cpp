/*
 * Keeps a car's named mounting points and, per skin group, references to the parts put on it.
 * AddPart records a part, PartsOf reads back those still alive and RemoveParts destroys them, so a
 * part that was not recorded through AddPart stays on the car.
 */
#include "match/car/car_skin_anchors.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_STRUCT(SkinAnchor);
KELTO_COMPONENT(CarSkinAnchors);

void SkinAnchor::Describe(Type<SkinAnchor>& type) {
    type.Field("AnchorName", &SkinAnchor::AnchorName).Field("AnchorPoint", &SkinAnchor::AnchorPoint);
}

void CarSkinAnchors::Describe(Type<CarSkinAnchors>& type) {
    type.Field("anchors", &CarSkinAnchors::anchors);
}

// The seven names start with empty references; SetAnchors replaces the whole list, names included.
CarSkinAnchors::CarSkinAnchors()
    : anchors{{"Helmet", {}}, {"CarBody", {}},  {"DriverTorso", {}}, {"JumpEffect", {}},
              {"Trail", {}},  {"TyreFront", {}}, {"TyreBack", {}}} {}

std::map<std::string, Ref<SceneObject>> CarSkinAnchors::GetAnchorsAsDictionary() const {
    std::map<std::string, Ref<SceneObject>> byName;
    for (const SkinAnchor& anchor : anchors)
        if (!byName.emplace(anchor.AnchorName, anchor.AnchorPoint).second)
            Log::Fault(DebugName() + ": the skin anchor " + anchor.AnchorName + " is named twice");
    return byName;
}

void CarSkinAnchors::AddPart(SkinGroups group, SceneObject& part) {
    _addedParts[group].emplace_back(part);
}

void CarSkinAnchors::RemoveParts(SkinGroups group) {
    auto found = _addedParts.find(group);
    if (found == _addedParts.end()) return;
    // A part may have been destroyed elsewhere since it was added, so the reference is resolved
    // before use.
    for (auto& part : found->second)
        if (SceneObject* live = part.Get()) SceneObject::Destroy(*live);
    // The group's entry stays, with an empty list, for the next AddPart.
    found->second.clear();
}

std::vector<SceneObject*> CarSkinAnchors::PartsOf(SkinGroups group) const {
    std::vector<SceneObject*> parts;
    if (auto found = _addedParts.find(group); found != _addedParts.end())
        for (auto& part : found->second)
            if (SceneObject* live = part.Get()) parts.push_back(live);
    return parts;
}

}  // namespace kelto

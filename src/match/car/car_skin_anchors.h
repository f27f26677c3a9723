#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "save/records/shared_records.h"

namespace kelto {

template <class T>
class Type;

/// A named point of a car where skin parts go.
struct SkinAnchor {
    static void Describe(Type<SkinAnchor>& type);
    std::string AnchorName;
    Ref<SceneObject> AnchorPoint;
};

/// The points of a car where skin parts are put on, and the parts put on per skin group, so that dressing the car
/// again takes off exactly those.
class CarSkinAnchors : public Component {
public:
    static void Describe(Type<CarSkinAnchors>& type);
    CarSkinAnchors();

    const std::vector<SkinAnchor>& Anchors() const { return anchors; }
    void SetAnchors(std::vector<SkinAnchor> list) { anchors = std::move(list); }
    /// By name, in list order; a name given twice keeps the first and is a fault of the content.
    std::map<std::string, Ref<SceneObject>> GetAnchorsAsDictionary() const;
    void AddPart(SkinGroups group, SceneObject& part);
    /// Destroys the parts put on for the group; nothing for a group never used.
    void RemoveParts(SkinGroups group);
    std::vector<SceneObject*> PartsOf(SkinGroups group) const;

private:
    std::vector<SkinAnchor> anchors;
    std::map<SkinGroups, std::vector<Ref<SceneObject>>> _addedParts;
};

}  // namespace kelto

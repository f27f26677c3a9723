#include "match/car/reads_unmirrored.h"

#include <cmath>

#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ReadsUnmirrored);

void ReadsUnmirrored::Describe(Type<ReadsUnmirrored>&) {}

void ReadsUnmirrored::OnLateFrame() {
    Straighten();
}

void ReadsUnmirrored::Straighten() {
    const SceneObject* parent = Owner().Parent();
    if (!parent) return;
    // Checked every frame: a dressed car may be mirrored, or moved to the other side, after the part is put on.
    const Vec3 scale = Owner().LocalScale();
    const float x = parent->LossyScale().x < 0 ? -std::abs(scale.x) : std::abs(scale.x);
    if (x != scale.x) Owner().SetLocalScale({x, scale.y, scale.z});
}

}  // namespace kelto

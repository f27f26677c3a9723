/*
 * Registers the prop tag with the engine's type system, so that its value can be described as a
 * field and turned into text.
 */
#include "services/network/network_tag.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"

namespace kelto {

// The list repeats the members of eTag in their declared order. A member added there needs its
// entry here too, since Tag() looks the name up.
KELTO_ENUM_AS(NetworkTagKind, NetworkTag::eTag, GirderTinyFront, GirderSmallFront, GirderSmallFrontHinged,
              GirderMediumFront, Windmill, CowBody, CowLeg, CowHead, CowBody2, CowLeg2, CowHead2, IcebergSmallSnow,
              IcebergBigSnow, IcebergRampRight, IcebergRampLeft, IceRaftRegular, GraveStoneSkull, GraveStoneTall,
              GraveStoneHeavyCross, GraveStoneStoneCross, SaucerWindow, Football, Coconut, DinosaurEgg);
KELTO_COMPONENT(NetworkTag);

void NetworkTag::Describe(Type<NetworkTag>& type) {
    type.Field("networkTag", &NetworkTag::networkTag);
}

std::string NetworkTag::Tag() const {
    return EnumName(networkTag);
}

}  // namespace kelto

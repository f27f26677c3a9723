/*
 * Gives an object a tag from a fixed list of props, which other code can read as a value or as its
 * name.
 */
#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Which kind of network-spawnable arena prop an object is.
class NetworkTag : public Component {
public:
    // Values follow from position, GirderTinyFront being 0 and CowHead 7. A member inserted in the
    // middle shifts the later ones, so numbers stored or sent earlier would then mean other props.
    enum class eTag {
        GirderTinyFront,
        GirderSmallFront,
        GirderSmallFrontHinged,
        GirderMediumFront,
        Windmill,
        CowBody,
        CowLeg,
        CowHead,
        CowBody2,
        CowLeg2,
        CowHead2,
        IcebergSmallSnow,
        IcebergBigSnow,
        IcebergRampRight,
        IcebergRampLeft,
        IceRaftRegular,
        GraveStoneSkull,
        GraveStoneTall,
        GraveStoneHeavyCross,
        GraveStoneStoneCross,
        SaucerWindow,
        Football,
        Coconut,
        DinosaurEgg,
    };
    static void Describe(Type<NetworkTag>& type);

    eTag networkTag = eTag::GirderTinyFront;

    /// The member's name, "CowHead" say.
    std::string Tag() const;
    void SetTag(eTag tag) { networkTag = tag; }
};

}  // namespace kelto

#pragma once
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// A light that rides on player 1's car: at its first frame it hangs itself under that car's body, at the body's
/// position, and from then on moves with it. Without a car of player 1 it stays where it is.
class BeamOfLightBehavior : public Component {
public:
    static void Describe(Type<BeamOfLightBehavior>& type);

protected:
    void OnStart() override;
};

}  // namespace kelto

#pragma once
#include "engine/scene/component.h"

namespace kelto {

class FlashWhite;

/// Passes an animation event on to a white flash.
class AnimationControlScript : public Component {
public:
    static void Describe(Type<AnimationControlScript>& type);
    void FlashWhiteRedirect();

private:
    Ref<FlashWhite> WhiteFlashScript;
};

}  // namespace kelto

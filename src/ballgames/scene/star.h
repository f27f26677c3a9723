#pragma once
#include <string>

#include "engine/scene/component.h"

namespace kelto {

class AnimationScriptable;

/// One star of a score row: lit or unlit, with a short tween each time it is set.
class Star : public Component {
public:
    static void Describe(Type<Star>& type);

    /// Shows the lit sprite, or the unlit one; the tween plays either way, also when nothing changed.
    void EnableStar(bool enable);

private:
    std::string _inactiveStarSprite, _activeStarSprite;  // "<group>/<name>"
    const AnimationScriptable* _scoreAnimation = nullptr;
};

}  // namespace kelto

#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class AnimationScriptable;

/// The play icon on a menu button: plays its tweens together, rests half a game second after the last ends, and
/// plays them again, while its button takes presses. Hidden (scale 0) while it does not.
class AnimatedPlayIcon : public Component {
public:
    static void Describe(Type<AnimatedPlayIcon>& type);

    void RestartAnimation();
    /// Only while the icon is showing in the scene.
    void RestartAnim();
    /// From the button, when it starts or stops taking presses.
    void OnButtonInteractable(bool isInteractable);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Sequence();

    static constexpr float RestTime = 0.5f;  // game seconds between plays
    std::vector<const AnimationScriptable*> _animations;
    RoutineHandle _animationRoutine;
};

}  // namespace kelto

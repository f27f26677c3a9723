#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_call.h"

namespace kelto {

class AnimatedMenuElement;

/// Forwards one menu element's start and end reports to calls that content wires.
class AnimationElementListener : public Component {
public:
    static void Describe(Type<AnimationElementListener>& type);

    void OnAnimationStart(AnimatedMenuElement& element);
    void OnAnimationComplete(AnimatedMenuElement& element);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<AnimatedMenuElement> _elementToListen;
    std::vector<UiCall> _eventToInvokeOnStart;
    std::vector<UiCall> _eventToInvokeOnEnd;
};

}  // namespace kelto

#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_call.h"

namespace kelto {

/// Runs content's calls when a named button of the input goes down: the keyboard's and pad's way to what a screen
/// button does.
class InputTrigger : public Component {
public:
    static void Describe(Type<InputTrigger>& type);

private:
    void OnFrame() override;

    std::string button;  // a button of the input bindings, such as "Jump1"
    std::vector<UiCall> onPress;
};

}  // namespace kelto

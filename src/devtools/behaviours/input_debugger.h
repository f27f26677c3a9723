#pragma once
#include "engine/scene/component.h"

namespace kelto {

/// Writes the players' input events to the log, those its switches choose.
class InputDebugger : public Component {
public:
    static void Describe(Type<InputDebugger>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveAll();

    bool _debugP1HorizontalEvents = true, _debugP1JumpEvents = true, _debugP2HorizontalEvents = true,
         _debugP2HJumpEvents = true;
};

}  // namespace kelto

#pragma once
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;

/// Sets how the event system draws the frame round the focused control, from content, when enabled.
class FocusFrameStyle : public Component {
public:
    static void Describe(Type<FocusFrameStyle>& type);

    std::string sprite;  // sliced; a plain ring when empty
    Color color = colors::White;
    float margin = 3;  // canvas units round the control

protected:
    void OnEnable() override;
};

}  // namespace kelto

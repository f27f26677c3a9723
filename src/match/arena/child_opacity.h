#pragma once
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace kelto {

class SpriteRenderer;

/// Fades every sprite directly below its object together, keeping their colours: the crowd of a backdrop.
/// With `under`, the same picture drawn solid below them in another colour (the empty seats), the two are drawn as
/// one: the picture in the colour between both, which is what the faded copy over the solid one shows wherever the
/// picture is opaque. A backdrop's picture spans the screen, and a software rasteriser pays for each time it is drawn.
class ChildOpacity : public Component {
public:
    static void Describe(Type<ChildOpacity>& type);
    void SetOpacity(float opacity);
    float GetOpacity() const { return _opacity; }

    Ref<SpriteRenderer> under;  // optional

private:
    void OnStart() override;
    void Collect();

    std::vector<Ref<SpriteRenderer>> _childRenderers;
    float _opacity = 1;
    bool _collected = false;
    bool _merged = false;  // the one faded sprite is drawn through `under`
    Color _underColor, _fadedColor;
};

}  // namespace kelto

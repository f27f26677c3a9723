#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace kelto {

class SpriteRenderer;

/// Fades every sprite directly below its object together, keeping their colours: the crowd of a backdrop.
class ChildOpacity : public Component {
public:
    static void Describe(Type<ChildOpacity>& type);
    void SetOpacity(float opacity);
    float GetOpacity() const { return _opacity; }

private:
    void OnStart() override;
    void Collect();

    std::vector<Ref<SpriteRenderer>> _childRenderers;
    float _opacity = 1;
    bool _collected = false;
};

}  // namespace kelto

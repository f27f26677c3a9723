#include "match/arena/child_opacity.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ChildOpacity);

void ChildOpacity::Describe(Type<ChildOpacity>&) {}

void ChildOpacity::OnStart() {
    Collect();
    _opacity = 1;
}

void ChildOpacity::Collect() {
    if (_collected) return;
    _collected = true;
    for (SceneObject* child : Owner().Children())
        if (auto* sprite = child->Get<SpriteRenderer>()) _childRenderers.emplace_back(*sprite);
}

void ChildOpacity::SetOpacity(float opacity) {
    Collect();  // a backdrop may be told before its first frame
    for (const Ref<SpriteRenderer>& sprite : _childRenderers)
        if (sprite) sprite->color = sprite->color.WithAlpha(opacity);
    _opacity = opacity;
}

}  // namespace kelto

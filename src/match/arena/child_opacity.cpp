#include "match/arena/child_opacity.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(ChildOpacity);

void ChildOpacity::Describe(Type<ChildOpacity>& type) {
    type.Field("under", &ChildOpacity::under);
}

void ChildOpacity::OnStart() {
    Collect();
    // The merged picture takes its colour now, even when nothing has faded it yet.
    if (_merged) SetOpacity(_opacity);
}

void ChildOpacity::Collect() {
    if (_collected) return;
    _collected = true;
    for (SceneObject* child : Owner().Children())
        if (auto* sprite = child->Get<SpriteRenderer>()) _childRenderers.emplace_back(*sprite);
    // Only one plain copy of the very picture, lying exactly on it, draws the same through the one below.
    if (!under || _childRenderers.size() != 1) return;
    const SpriteRenderer& faded = *_childRenderers.front();
    const auto plain = [](const SpriteRenderer& sprite) {
        return sprite.drawMode == SpriteDrawMode::Simple && !sprite.size && !sprite.flipX && !sprite.flipY &&
               sprite.fillMethod == FillMethod::None && sprite.maskInteraction == MaskInteraction::None &&
               sprite.color.a >= 1;
    };
    const SceneObject& top = faded.Owner();
    const SceneObject& bottom = under->Owner();
    if (!plain(faded) || !plain(*under) || faded.sprite.name.empty() || faded.sprite.name != under->sprite.name ||
        top.Position() != bottom.Position() || top.LossyScale() != bottom.LossyScale() ||
        top.Rotation() != bottom.Rotation()) {
        return;
    }
    _merged = true;
    _underColor = under->color;
    _fadedColor = faded.color;
    _childRenderers.front()->SetEnabled(false);
}

void ChildOpacity::SetOpacity(float opacity) {
    Collect();  // a backdrop may be told before its first frame
    for (const Ref<SpriteRenderer>& sprite : _childRenderers)
        if (sprite) sprite->color = sprite->color.WithAlpha(opacity);
    if (_merged && under) under->color = Lerp(_underColor, _fadedColor, opacity).WithAlpha(_underColor.a);
    _opacity = opacity;
}

}  // namespace kelto

/*
 * Copies the settings of sprites and sprite masks into draw items, one per component and
 * collection. Nothing is drawn here: each `Collect` takes the state common to drawables from
 * `StateAt`, adds its own fields and hands the item to the list. A component without a sprite adds
 * no item.
 */
#include "engine/render/components/sprite_renderer.h"

#include "engine/render/components/draw_codecs.h"

namespace kelto {

KELTO_ENUM(SpriteDrawMode, Simple, Tiled, Sliced);
KELTO_ENUM(FillMethod, None, Horizontal, Vertical, Radial360);
KELTO_COMPONENT(SpriteRenderer);
KELTO_COMPONENT(SpriteMask);

// The names are strings of their own, so renaming a member leaves its registered name as it was.
void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("maskInteraction", &SpriteRenderer::maskInteraction)
        .Field("maskValue", &SpriteRenderer::maskValue)
        .Field("fillMethod", &SpriteRenderer::fillMethod)
        .Field("fillAmount", &SpriteRenderer::fillAmount)
        .Field("fillFromEnd", &SpriteRenderer::fillFromEnd);
}

void SpriteRenderer::Collect(DrawList& list, const Matrix& world) {
    if (!sprite) return;
    SpriteDraw item;
    // Assigns just the `DrawState` part of the item; the sprite's own fields follow.
    static_cast<DrawState&>(item) = StateAt(world);
    item.mask = maskInteraction;
    // Keeps the low 8 bits, so groups must lie within 0 to 255 to stay distinct: 257 would become
    // 1.
    item.maskValue = static_cast<std::uint8_t>(maskValue);
    item.sprite = sprite;
    item.tint = color;
    item.flipX = flipX;
    item.flipY = flipY;
    item.mode = drawMode;
    item.size = size;
    item.fill = fillMethod;
    // A bar may pass a ratio outside its range: 1.2 counts as full and -0.1 as empty.
    item.fillAmount = Clamp01(fillAmount);
    item.fillFromEnd = fillFromEnd;
    list.Add(std::move(item));
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Field("sprite", &SpriteMask::sprite)
        .Field("size", &SpriteMask::size)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff)
        .Field("maskValue", &SpriteMask::maskValue);
}

void SpriteMask::Collect(DrawList& list, const Matrix& world) {
    if (!sprite) return;
    MaskDraw item;
    static_cast<DrawState&>(item) = StateAt(world);
    // Narrowed just as in `SpriteRenderer::Collect`, so equal values in a mask and a sprite still
    // match.
    item.maskValue = static_cast<std::uint8_t>(maskValue);
    item.sprite = sprite;
    item.size = size;
    item.cutoff = alphaCutoff;
    list.Add(std::move(item));
}

}  // namespace kelto

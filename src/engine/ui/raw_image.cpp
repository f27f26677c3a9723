/*
 * Draws a named texture, or a window of it, stretched over the graphic's rectangle as one sprite;
 * an empty or unknown name draws nothing.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/internal/canvas_frame.h"

namespace kelto {

KELTO_COMPONENT(RawImage);

void RawImage::Describe(Type<RawImage>& type) {
    type.Field("texture", &RawImage::texture);
}

void RawImage::Draw(UiDraw& draw) const {
    if (texture.empty()) return;
    const Sprite* whole = draw.FindSprite(texture);
    if (!whole) return;
    Sprite part = *whole;
    // The window is given in fractions of the picture, and UvAt turns those into the sprite's own
    // coordinates.
    part.uv = {whole->UvAt(uvRect.min), whole->UvAt(uvRect.max)};
    // The pivot goes to the corner because the item is placed at the rectangle's minimum.
    part.pivot = {0, 0};
    part.border = {};
    // A window reaching past the picture shows its neighbours on the page, which may be clear.
    const bool inside = uvRect.min.x >= 0 && uvRect.min.y >= 0 && uvRect.max.x <= 1 && uvRect.max.y <= 1;
    part.opaque = whole->opaque && inside;
    part.opaqueRows = 0;
    SpriteDraw item;
    static_cast<DrawState&>(item) = draw.Next(draw.rect.min);
    item.sprite = part;
    item.tint = DrawnColor(draw.alpha);
    item.size = draw.rect.Size();
    draw.list->Add(std::move(item));
}

}  // namespace kelto

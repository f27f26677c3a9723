/*
 * Turns an image component into one sprite item: it picks the named sprite or a white one, settles
 * the rectangle, places the item by the sprite's pivot and adds it to the draw list. A name that
 * finds no sprite adds nothing. Transform, clip and mask state come from `UiDraw::Next`, which
 * also advances the drawing order.
 */
#include "engine/ui/image.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/internal/canvas_frame.h"

namespace kelto {

KELTO_ENUM(ImageType, Simple, Sliced, Tiled, Filled);
KELTO_ENUM(ImageFill, Horizontal, Vertical, Radial360);
// Content knows it as `Image`, its designers' word.
static const TypeRegistrar kelto_registrar_UiImage(
    "Image", typeid(UiImage), detail::BaseOf<UiImage>(), true, [] { return std::make_unique<UiImage>(); },
    [](Object* object) -> void* { return static_cast<UiImage*>(object); },
    [](TypeInfo& info) {
        Type<UiImage> type(info);
        UiImage::Describe(type);
    });

void UiImage::Describe(Type<UiImage>& type) {
    type.Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillFromEnd", &UiImage::fillFromEnd)
        .Field("preserveAspect", &UiImage::preserveAspect);
}

namespace {

/// The largest rectangle of the sprite's shape that fits in `rect`, centred.
Rect Fitted(const Rect& rect, Vec2 shape) {
    // A shape with a zero side would divide by zero below, so the rectangle passes through
    // unfitted.
    if (shape.x <= 0 || shape.y <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return rect;
    // The smaller ratio keeps both sides inside: a 50 by 50 sprite in 200 by 100 takes 2 rather
    // than 4, giving 100 by 100 with 50 free at the left and right.
    const float scale = std::min(rect.Width() / shape.x, rect.Height() / shape.y);
    const Vec2 size = shape * scale;
    const Vec2 min = rect.Center() - size / 2;
    return {min, min + size};
}

FillMethod ToFill(ImageFill fill) {
    switch (fill) {
        case ImageFill::Horizontal: return FillMethod::Horizontal;
        case ImageFill::Vertical: return FillMethod::Vertical;
        case ImageFill::Radial360: return FillMethod::Radial360;
    }
    return FillMethod::None;
}

}  // namespace

void UiImage::Draw(UiDraw& draw) const {
    const Sprite* picture = sprite.empty() ? &UiDraw::White() : draw.FindSprite(sprite);
    if (!picture) return;
    Rect rect = draw.rect;
    const bool keepsShape = type == ImageType::Simple || type == ImageType::Filled;
    if (preserveAspect && keepsShape) rect = Fitted(rect, picture->size);
    SpriteDraw item;
    // The item is placed by its pivot: (0.5, 0.5) in a 100 by 40 rectangle lands 50 across and 20
    // up.
    static_cast<DrawState&>(item) = draw.Next(rect.min + rect.Size() * picture->pivot);
    item.sprite = *picture;
    item.tint = DrawnColor(draw.alpha);
    item.size = rect.Size();
    // Without borders there is nothing to slice, so the item keeps its default mode.
    if (type == ImageType::Sliced && picture->border.Any()) item.mode = SpriteDrawMode::Sliced;
    if (type == ImageType::Tiled) item.mode = SpriteDrawMode::Tiled;
    if (type == ImageType::Filled) {
        item.fill = ToFill(fillMethod);
        item.fillAmount = Clamp01(fillAmount);
        item.fillFromEnd = fillFromEnd;
    }
    draw.list->Add(std::move(item));
}

}  // namespace kelto

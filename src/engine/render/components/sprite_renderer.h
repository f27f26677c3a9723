#pragma once
#include <optional>

#include "engine/render/components/drawable.h"

namespace kelto {

/// Draws a sprite at its object, tinted, flipped, tiled or nine-sliced, and filled in part for bars.
class SpriteRenderer : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<SpriteRenderer>& type);
    void Collect(DrawList& list, const Matrix& world) override;

    Sprite sprite;
    Color color;
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::optional<Vec2> size;  // units; the sprite's own size when none
    MaskInteraction maskInteraction = MaskInteraction::None;
    int maskValue = 1;  // the group of masks it answers to
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0 to 1
    bool fillFromEnd = false;
};

/// Cuts out where sprites that are visible inside (or outside) a mask of its group show. It draws no colour; it
/// must sort before the sprites it masks.
class SpriteMask : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<SpriteMask>& type);
    void Collect(DrawList& list, const Matrix& world) override;

    Sprite sprite;
    std::optional<Vec2> size;
    float alphaCutoff = 0.2f;
    int maskValue = 1;
};

}  // namespace kelto

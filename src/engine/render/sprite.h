#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace kelto {

class Texture;
struct Image;

/// Nine-slice insets in units.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const Border&) const = default;
};

/// A stretch of a picture that draws alike throughout.
struct SpritePart {
    Rect area;    // fractions of the picture, y up
    bool opaque;  // every pixel covers what is under it; otherwise some are see-through
};

/// A picture to draw: a part of a texture with a logical size in units, apart from its pixels.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv;                 // texture coordinates of the picture's bottom left (min) and top right (max)
    Vec2 size;               // units
    Vec2 pivot{0.5f, 0.5f};  // the point the transform's origin sits on, a fraction of the size with y up
    Border border;
    bool opaque = false;  // every pixel fully covers what is under it, so it may be drawn without blending
    int opaqueRows = 0;   // of a picture not opaque, the pixel rows at its foot that are
    // Of a large picture not opaque, where it is opaque and where see-through; it is clear everywhere else. None
    // when it is drawn whole.
    std::shared_ptr<const std::vector<SpritePart>> parts;
    std::string name;     // "group/name" in the library; empty for a picture made at run time

    /// A sprite of a whole premultiplied image, `pixelsPerUnit` pixels to a unit (art bakes at 4). Needs the window's
    /// context.
    static Sprite FromImage(const Image& image, float pixelsPerUnit = 4, Vec2 pivot = {0.5f, 0.5f}, bool smooth = true);
    explicit operator bool() const { return texture != nullptr; }
    /// Texture coordinates of a point given as a fraction of the sprite, y up.
    Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }
};

}  // namespace kelto

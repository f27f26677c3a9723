#pragma once
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text_style.h"

namespace kelto {

class GlyphAtlas;

struct PlacedGlyph {
    Rect quad;         // units, in the layout's space
    Rect atlasPixels;  // in the glyph atlas, min at the top left, y down
    Color color;       // straight, from the style or a colour tag
};

/// Text broken into lines and placed in a rectangle: what a text item draws.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    TextStyle style;
    Rect rect;       // where it was laid out
    float size = 0;  // the size used, after any best fit
    int lineCount = 0;
    Vec2 extent;                // the widest line and the height of all lines, in units
    bool fits = true;           // false when it overflows its rectangle
    float distancePerUnit = 0;  // how far the atlas's distance field runs in a unit at this size
    std::shared_ptr<GlyphAtlas> atlas;
};

}  // namespace kelto

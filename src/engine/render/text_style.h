#pragma once
#include <optional>

#include "engine/base/math.h"

namespace kelto {

enum class FontFace {
    Heading,  // Roboto Black Italic
    Body,     // Roboto Bold
    Regular,  // Roboto Regular
};

/// The shapes of Han characters differ between the languages that write them, and a reader notices the others.
enum class HanForms { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextShadow {
    Color color = Color{0, 0, 0, 0.5f};
    Vec2 offset{0.5f, -0.5f};  // units
    float softness = 0.4f;     // units of blur at the edge
    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    FontFace font = FontFace::Body;
    float size = 16;  // the em, in units; lines are about 1.17 of it apart at a line spacing of 1
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;  // a factor of the font's own line height
    bool bestFit = false;   // shrinks the size from `maxSize` down to `minSize` until the text fits its rectangle
    float minSize = 8, maxSize = 40;
    bool richText = true;    // reads <color=#rrggbb> and <color=#rrggbbaa> ... </color>
    float outlineWidth = 0;  // units outside the glyphs' edge, at most a sixth of the size
    Color outlineColor = Color::Bytes(0x14, 0x16, 0x2b);
    std::optional<TextShadow> shadow;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace kelto

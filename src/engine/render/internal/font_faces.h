#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_atlas.h"

namespace kelto {

// Glyphs are rendered once at this size and scaled; the distance field reaches this far either side of an edge.
inline constexpr int GlyphPixels = 48;
inline constexpr int FieldReachPixels = 8;

/// A glyph's measures at `GlyphPixels`, y up from the baseline.
struct GlyphInfo {
    float advance = 0;
    float left = 0, top = 0;  // the bitmap's top left from the pen
    float width = 0, height = 0;
    std::optional<Rect> atlasPixels;  // none for a blank such as a space
    bool fromFallback = false;
};

struct LineMetrics {
    float ascender = 0, descender = 0, height = 0;  // pixels at `GlyphPixels`; the descender is negative
};

struct Fonts::Faces {
    explicit Faces(FontFiles files);
    ~Faces();

    const GlyphInfo& Glyph(char32_t character, FontFace face);
    LineMetrics Metrics(FontFace face) const;
    bool Has(char32_t character, FontFace face);

    struct Library;
    std::unique_ptr<Library> library;
    std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
    std::map<std::pair<int, char32_t>, GlyphInfo> glyphs;
    bool ready = false;
};

}  // namespace kelto

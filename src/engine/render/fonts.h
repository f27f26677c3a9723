#pragma once
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"

namespace kelto {

class GlyphAtlas;

struct FontFiles {
    std::string heading, body, regular;
    std::string cjk;                          // opened only when a character first needs it
    std::array<int, 4> cjkFaces{0, 0, 0, 0};  // the face of the collection for each of the Han forms

    /// Roboto and Noto Sans CJK where the system keeps them.
    static FontFiles System();
};

/// The game's fonts, their glyphs as distance fields in one growing atlas, and laying text out in rectangles.
class Fonts {
public:
    explicit Fonts(FontFiles files = FontFiles::System());
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// False, after an error was logged, when one of the three main fonts could not be opened.
    bool Ready() const;
    /// UTF-8 in; bytes that are not UTF-8 show as a replacement character.
    TextLayout Layout(std::string_view text, const TextStyle& style, Rect rect);
    /// The size the text wants: its widest line unbroken, and the height of its lines wrapped at `width`.
    Vec2 Measure(std::string_view text, const TextStyle& style, float width = std::numeric_limits<float>::infinity());
    /// Makes the glyphs of the text's characters that are not made yet, at most `most` of them, and says how many it
    /// made: a screen's texts can have theirs made ahead, a few a frame, before the screen first draws.
    int MakeGlyphs(std::string_view text, FontFace face, int most);
    /// Whether the face, or the fallback behind it, can draw the character.
    bool HasGlyph(char32_t character, FontFace face);
    bool FallbackOpened() const;
    /// Which forms the fallback draws Han characters in; a change redraws those it drew before.
    void SetHanForms(HanForms forms);
    const std::shared_ptr<GlyphAtlas>& Atlas() const;

    struct Faces;  // the font library's side, in internal/

private:
    std::unique_ptr<Faces> _faces;
};

}  // namespace kelto

#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_target.h"

namespace kelto {

struct TextLayout;

/// Text laid out in the object's rectangle: wrapping, shrinking to fit, an outline and colour tags.
class Text : public Graphic, public TextTarget {
public:
    using DescribedBase = Graphic;
    static void Describe(Type<Text>& type);
    void Draw(UiDraw& draw) const override;
    void SetText(std::string_view value) override { text = std::string(value); }
    const std::string& GetText() const override { return text; }
    void SetFont(FontFace face) override { font = face; }
    FontFace GetFont() const override { return font; }
    /// Whether the text ran out of its rectangle, even at its smallest size, when it was last drawn.
    bool Overflows() const;
    /// The forms every text draws Han characters in: those of the language shown.
    static void SetHanForms(HanForms forms);
    /// Makes up to `most` of the glyphs the text will need in that face, ahead of its first draw; says how many.
    /// None while frames are not drawn.
    static int MakeGlyphsAhead(std::string_view text, FontFace face, int most);

    std::string text;
    FontFace font = FontFace::Body;
    float size = 16;  // units to the em
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    bool bestFit = false;
    float minSize = 8, maxSize = 40;
    Color outlineColor = Color::Bytes(0x14, 0x16, 0x2b);
    float outlineWidth = 0;  // units
    float lineSpacing = 1;
    bool richText = true;  // <color=#rrggbb> tags

private:
    TextStyle Style() const;
    // Laying text out costs; it is redone only when the text, its style or its rectangle changed.
    mutable std::shared_ptr<const TextLayout> _layout;
    // What the layout was made from: it is made again only when one of them changes.
    mutable std::string _laidOutText;
    mutable TextStyle _laidOutStyle;
    mutable Rect _laidOutRect;
    mutable std::string _warnedText;  // the last text told to overflow
};

}  // namespace kelto

#include "engine/ui/text.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/internal/canvas_frame.h"

namespace kelto {

KELTO_ENUM(FontFace, Heading, Body, Regular);
KELTO_ENUM(HorizontalAlign, Left, Center, Right);
KELTO_ENUM(VerticalAlign, Top, Middle, Bottom);
KELTO_COMPONENT(Text);

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::size)
        .Field("horizontal", &Text::horizontal)
        .Field("vertical", &Text::vertical)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText);
}

TextStyle Text::Style() const {
    TextStyle style;
    style.font = font;
    style.size = size;
    style.color = colors::White;  // the graphic's colour tints the layout as a whole
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    style.richText = richText;
    style.outlineWidth = outlineWidth;
    style.outlineColor = outlineColor;
    return style;
}

void Text::SetHanForms(HanForms forms) {
    canvas_frame::SetHanForms(forms);
}

int Text::MakeGlyphsAhead(std::string_view text, FontFace face, int most) {
    return canvas_frame::MakeGlyphs(text, face, most);
}

bool Text::Overflows() const {
    return _layout && !_layout->fits;
}

void Text::Draw(UiDraw& draw) const {
    if (text.empty() || !draw.fonts) return;
    const Rect& r = draw.rect;
    const TextStyle style = Style();
    if (!_layout || text != _laidOutText || !(style == _laidOutStyle) || !(r == _laidOutRect)) {
        _layout = std::make_shared<const TextLayout>(draw.fonts->Layout(text, style, r));
        _laidOutText = text;
        _laidOutStyle = style;
        _laidOutRect = r;
    } else if (!_layout->fits && _warnedText != text) {
        // Told once the text has kept its rectangle for a frame, so that one still growing as a panel pops in is
        // not; and once for each text, not each frame: a label too long for its button in some language is a
        // content fault to mend, but no reason to stop the game.
        Log::Warning(fmt::format("The text \"{}\" runs out of {}", text, Owner().Path()));
        _warnedText = text;
    }
    TextDraw item;
    static_cast<DrawState&>(item) = draw.Next();
    item.layout = _layout;
    item.tint = DrawnColor(draw.alpha);
    draw.list->Add(std::move(item));
}

}  // namespace kelto

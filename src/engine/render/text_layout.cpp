#include "engine/render/text_layout.h"

#include <algorithm>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/internal/font_faces.h"
#include "engine/render/utf8.h"

namespace kelto {
namespace {

// Room for rounding when deciding whether text fits, in units.
constexpr float FitSlack = 1e-3f;
constexpr int BestFitSteps = 12;
constexpr int BalanceSteps = 10;  // halvings of the width in search of even lines

struct Character {
    char32_t code;
    Color color;
};

struct Line {
    std::size_t begin = 0, end = 0;  // characters, end excluded
    float width = 0;                 // units, without trailing spaces
    bool cut = false;                // ended inside a word too long for the line
};

// Han, kana and their punctuation: written without spaces, so a line may end between any two of them. Hangul is
// not among them, since Korean puts spaces between its words and a word broken in two reads badly.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef) ||
           (c >= 0x20000 && c <= 0x3134f);
}

// Closing marks, small kana and the long-vowel and repeat marks, which never start a line in Japanese and Chinese
// typesetting alike.
bool NeverStartsALine(char32_t c) {
    constexpr std::u32string_view Closers =
        U"、。，．！？）」』】〉》〕］｝〙〗〟’”％ー…‥・：；ゝゞヽヾ々〻〜"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ!?.,:;)]}%";
    return Closers.find(c) != std::u32string_view::npos || (c >= 0x31f0 && c <= 0x31ff);
}

// Opening marks stay with what they open.
bool NeverEndsALine(char32_t c) {
    constexpr std::u32string_view Openers = U"（「『【〈《〔［｛〘〖〝‘“([{";
    return Openers.find(c) != std::u32string_view::npos;
}

// Whether a line may end between two characters that have no space between them.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (!IsIdeographic(before) && !IsIdeographic(after)) return false;
    return !NeverStartsALine(after) && !NeverEndsALine(before);
}

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// "rrggbb" or "rrggbbaa".
std::optional<Color> ParseHexColor(std::u32string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t pair = 0; pair < hex.size() / 2; ++pair) {
        int high = HexDigit(hex[2 * pair]), low = HexDigit(hex[2 * pair + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[pair] = high * 16 + low;
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

// The characters to draw and their colours. A tag that is not one we know stays as text, so a typo shows.
std::vector<Character> ReadRichText(std::u32string_view text, Color base, bool rich) {
    std::vector<Character> out;
    std::vector<Color> colors{base};
    constexpr std::u32string_view Open = U"<color=#", Close = U"</color>";
    for (std::size_t i = 0; i < text.size();) {
        if (rich && text.substr(i, Open.size()) == Open) {
            std::size_t end = text.find(U'>', i);
            if (end != std::u32string_view::npos) {
                if (auto color = ParseHexColor(text.substr(i + Open.size(), end - i - Open.size()))) {
                    colors.push_back(*color);
                    i = end + 1;
                    continue;
                }
            }
        }
        if (rich && text.substr(i, Close.size()) == Close && colors.size() > 1) {
            colors.pop_back();
            i += Close.size();
            continue;
        }
        char32_t c = text[i] == '\t' ? U' ' : text[i];
        if (c == '\r') {
            ++i;
            continue;
        }
        out.push_back({c, colors.back()});
        ++i;
    }
    return out;
}

class Typesetter {
public:
    Typesetter(Fonts::Faces& faces, const TextStyle& style, std::vector<Character> characters)
        : _faces(faces), _style(style), _characters(std::move(characters)), _metrics(faces.Metrics(style.font)) {
        for (const Character& c : _characters) _advances.push_back(c.code == '\n' ? 0 : Info(c).advance);
    }

    // Lines at a size, wrapped at `width` units when the style wraps.
    std::vector<Line> Break(float size, float width) const {
        float scale = size / GlyphPixels;
        bool wrap = _style.wrap && width < std::numeric_limits<float>::infinity();
        std::vector<Line> lines;
        std::size_t start = 0;
        std::size_t opportunity = 0;  // where the current line may end, if it must; none when not past `start`
        float x = 0;
        auto finish = [&](std::size_t end, std::size_t next, bool cut = false) {
            lines.push_back({start, end, WidthOf(start, end, scale), cut});
            start = next;
            opportunity = 0;
        };
        for (std::size_t i = 0; i < _characters.size(); ++i) {
            char32_t c = _characters[i].code;
            if (c == '\n') {
                finish(i, i + 1);
                x = 0;
                continue;
            }
            if (i > start && MayBreakBetween(_characters[i - 1].code, c)) opportunity = i;
            float advance = _advances[i] * scale;
            if (wrap && c != ' ' && i > start && x + advance > width + FitSlack) {
                // Break at the last space or between Han or kana characters; a word longer than the line is cut.
                const bool cut = opportunity <= start;
                std::size_t end = cut ? i : opportunity;
                std::size_t next = end;
                while (next < _characters.size() && _characters[next].code == ' ') ++next;
                finish(end, next, cut);
                x = 0;
                for (std::size_t k = start; k < i; ++k) x += _advances[k] * scale;
            }
            x += advance;
            if (c == ' ') opportunity = i + 1;
        }
        finish(_characters.size(), _characters.size());
        return lines;
    }

    // Centred lines of a wrapped text, as even as they come in as many lines: broken at the narrowest width that
    // needs no more of them and cuts no word, so that no last word or two stands alone under a full line.
    std::vector<Line> Balanced(std::vector<Line> lines, float size, float width) const {
        const auto cuts = [](const std::vector<Line>& broken) {
            return std::any_of(broken.begin(), broken.end(), [](const Line& line) { return line.cut; });
        };
        if (!_style.wrap || lines.size() < 2 || cuts(lines)) return lines;
        float narrow = 0, wide = width;
        std::vector<Line> best = lines;
        for (int step = 0; step < BalanceSteps; ++step) {
            const float middle = (narrow + wide) / 2;
            std::vector<Line> tried = Break(size, middle);
            if (tried.size() == lines.size() && !cuts(tried)) {
                wide = middle;
                best = std::move(tried);
            } else {
                narrow = middle;
            }
        }
        return best;
    }

    float LineHeight(float size) const { return _metrics.height * _style.lineSpacing * size / GlyphPixels; }
    // From the first line's top to the last line's bottom.
    float BlockHeight(std::size_t lines, float size) const {
        if (lines == 0) return 0;
        return (lines - 1) * LineHeight(size) + (_metrics.ascender - _metrics.descender) * size / GlyphPixels;
    }

    bool Fits(float size, const Rect& rect) const {
        std::vector<Line> lines = Break(size, rect.Width());
        float widest = 0;
        for (const Line& line : lines) {
            if (line.cut) return false;  // a word in pieces does not fit, even inside the rectangle
            widest = std::max(widest, line.width);
        }
        return widest <= rect.Width() + FitSlack && BlockHeight(lines.size(), size) <= rect.Height() + FitSlack;
    }

    float BestSize(const Rect& rect) const {
        if (Fits(_style.maxSize, rect)) return _style.maxSize;
        float low = _style.minSize, high = _style.maxSize;
        if (!Fits(low, rect)) return low;
        for (int step = 0; step < BestFitSteps; ++step) {
            float middle = (low + high) / 2;
            (Fits(middle, rect) ? low : high) = middle;
        }
        return low;
    }

    TextLayout Place(float size, const Rect& rect) {
        TextLayout layout;
        layout.style = _style;
        layout.rect = rect;
        layout.size = size;
        layout.atlas = _faces.atlas;
        float scale = size / GlyphPixels;
        layout.distancePerUnit = 0.5f / FieldReachPixels / scale;
        std::vector<Line> lines = Break(size, rect.Width());
        if (_style.horizontal == HorizontalAlign::Center) lines = Balanced(std::move(lines), size, rect.Width());
        layout.lineCount = static_cast<int>(lines.size());
        for (const Line& line : lines) layout.extent.x = std::max(layout.extent.x, line.width);
        layout.extent.y = BlockHeight(lines.size(), size);
        layout.fits = layout.extent.x <= rect.Width() + FitSlack && layout.extent.y <= rect.Height() + FitSlack &&
                      std::none_of(lines.begin(), lines.end(), [](const Line& line) { return line.cut; });

        float top = _style.vertical == VerticalAlign::Top      ? rect.max.y
                    : _style.vertical == VerticalAlign::Bottom ? rect.min.y + layout.extent.y
                                                               : rect.Center().y + layout.extent.y / 2;
        float baseline = top - _metrics.ascender * scale;
        for (const Line& line : lines) {
            float x = _style.horizontal == HorizontalAlign::Left    ? rect.min.x
                      : _style.horizontal == HorizontalAlign::Right ? rect.max.x - line.width
                                                                    : rect.Center().x - line.width / 2;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const GlyphInfo& info = Info(_characters[i]);
                if (info.atlasPixels) {
                    Vec2 min{x + info.left * scale, baseline + (info.top - info.height) * scale};
                    layout.glyphs.push_back(
                        {{min, min + Vec2{info.width, info.height} * scale}, *info.atlasPixels, _characters[i].color});
                }
                x += _advances[i] * scale;
            }
            baseline -= LineHeight(size);
        }
        return layout;
    }

private:
    const GlyphInfo& Info(const Character& c) const { return _faces.Glyph(c.code, _style.font); }

    float WidthOf(std::size_t begin, std::size_t end, float scale) const {
        while (end > begin && _characters[end - 1].code == ' ') --end;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i) width += _advances[i] * scale;
        return width;
    }

    Fonts::Faces& _faces;
    const TextStyle& _style;
    std::vector<Character> _characters;
    std::vector<float> _advances;  // pixels at the glyphs' own size
    LineMetrics _metrics;
};

}  // namespace

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, Rect rect) {
    Typesetter typesetter(*_faces, style, ReadRichText(DecodeUtf8(text), style.color, style.richText));
    float size = style.bestFit ? typesetter.BestSize(rect) : style.size;
    return typesetter.Place(size, rect);
}

Vec2 Fonts::Measure(std::string_view text, const TextStyle& style, float width) {
    Typesetter typesetter(*_faces, style, ReadRichText(DecodeUtf8(text), style.color, style.richText));
    float widest = 0;
    for (const Line& line : typesetter.Break(style.size, std::numeric_limits<float>::infinity())) {
        widest = std::max(widest, line.width);
    }
    return {widest, typesetter.BlockHeight(typesetter.Break(style.size, width).size(), style.size)};
}

}  // namespace kelto

#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/fonts.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/image.h"
#include "engine/render/utf8.h"

namespace kelto {
namespace {

Rect Bounds(const TextLayout& layout) {
    Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const PlacedGlyph& g : layout.glyphs) {
        bounds.min = {std::min(bounds.min.x, g.quad.min.x), std::min(bounds.min.y, g.quad.min.y)};
        bounds.max = {std::max(bounds.max.x, g.quad.max.x), std::max(bounds.max.y, g.quad.max.y)};
    }
    return bounds;
}

// How many glyphs each line holds, telling lines apart by how far below the first line a glyph's middle is.
std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    float lineHeight = layout.size * 1.17f * layout.style.lineSpacing;
    float first = -1e9f;
    for (const PlacedGlyph& g : layout.glyphs) first = std::max(first, g.quad.Center().y);
    std::vector<int> lines;
    for (const PlacedGlyph& g : layout.glyphs) {
        auto line = static_cast<std::size_t>(std::lround((first - g.quad.Center().y) / lineHeight));
        if (lines.size() <= line) lines.resize(line + 1);
        lines[line] += 1;
    }
    return lines;
}

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts.Ready()); }
    Fonts fonts;
};

TEST_F(TextLayoutTest, GlyphsMadeAheadAreTheOnesALaterLayoutUses) {
    const std::string text = "Game modes 200";  // ten characters: "m", "e", "0" and the space repeat
    EXPECT_EQ(fonts.MakeGlyphs(text, FontFace::Heading, 4), 4);
    EXPECT_EQ(fonts.MakeGlyphs(text, FontFace::Heading, 100), 6);
    EXPECT_EQ(fonts.MakeGlyphs(text, FontFace::Heading, 100), 0);
    EXPECT_EQ(fonts.MakeGlyphs(text, FontFace::Body, 100), 10) << "each face has glyphs of its own";

    const std::vector<std::uint8_t> atlas = fonts.Atlas()->Pixels().pixels;
    const TextStyle style{.size = 12};
    const TextLayout ahead = fonts.Layout(text, style, {{0, -100}, {500, 0}});
    EXPECT_EQ(fonts.Atlas()->Pixels().pixels, atlas) << "the layout made no glyph of its own";
    Fonts fresh;
    const TextLayout later = fresh.Layout(text, style, {{0, -100}, {500, 0}});
    ASSERT_EQ(ahead.glyphs.size(), later.glyphs.size());
    for (std::size_t i = 0; i < ahead.glyphs.size(); ++i) {
        EXPECT_EQ(ahead.glyphs[i].quad.min, later.glyphs[i].quad.min) << i;
        EXPECT_EQ(ahead.glyphs[i].quad.max, later.glyphs[i].quad.max) << i;
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndKeepsNewlines) {
    TextStyle style{.size = 10};
    const std::string text = "Kick the ball into the goal before the time runs out";
    float unbroken = fonts.Measure(text, style).x;
    int previousLines = 0;
    for (float width : {unbroken + 1, unbroken / 2, unbroken / 4, 40.f}) {
        TextLayout layout = fonts.Layout(text, style, {{0, -500}, {width, 0}});
        EXPECT_GT(layout.lineCount, previousLines) << width;
        EXPECT_EQ(GlyphsPerLine(layout).size(), static_cast<std::size_t>(layout.lineCount)) << width;
        EXPECT_LE(layout.extent.x, width) << width;
        previousLines = layout.lineCount;
    }
    EXPECT_EQ(fonts.Layout("one\ntwo\n\nfour", style, {{0, -500}, {1000, 0}}).lineCount, 4);
    // A word longer than the line is cut rather than left to overflow.
    TextLayout cut = fonts.Layout("Supercalifragilistic", style, {{0, -500}, {30, 0}});
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_LE(cut.extent.x, 30);
    EXPECT_FALSE(cut.fits) << "a word in pieces is no fit";
}

// Best fit shrinks a word too long for its button until it stands whole on its line, rather than cutting it; a word
// that no size down to the smallest holds is cut and told not to fit.
TEST_F(TextLayoutTest, BestFitKeepsEachWordWhole) {
    const std::string word = "Weiterspielen";
    const float whole = fonts.Measure(word, TextStyle{.size = 16}).x;
    const TextStyle style{.size = 16, .horizontal = HorizontalAlign::Center, .bestFit = true, .minSize = 6,
                          .maxSize = 16};
    TextLayout shrunk = fonts.Layout(word, style, {{0, 0}, {whole * 0.7f, 40}});
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.size, 16 * 0.72f);
    TextLayout hopeless = fonts.Layout(word, style, {{0, 0}, {whole * 0.2f, 40}});
    EXPECT_GT(hopeless.lineCount, 1);
    EXPECT_FALSE(hopeless.fits);
}

// A centred text too long for one line by a word is broken into even lines, not a full line over a lone word; one
// aligned to a side fills each line in turn. Either way it takes no more lines than it must, and cuts no word.
TEST_F(TextLayoutTest, CentredLinesComeOutEvenWithNoWordLeftAlone) {
    const std::string text = "Kick the ball into the goal before the time runs out";
    const float unbroken = fonts.Measure(text, TextStyle{.size = 10}).x;
    const Rect rect{{0, -500}, {unbroken - 5, 0}};
    TextLayout left = fonts.Layout(text, TextStyle{.size = 10, .horizontal = HorizontalAlign::Left}, rect);
    ASSERT_EQ(left.lineCount, 2);
    EXPECT_EQ(GlyphsPerLine(left)[1], 3) << "greedy: the last word alone";
    TextLayout centred = fonts.Layout(text, TextStyle{.size = 10, .horizontal = HorizontalAlign::Center}, rect);
    ASSERT_EQ(centred.lineCount, 2);
    const std::vector<int> lines = GlyphsPerLine(centred);
    EXPECT_LE(std::abs(lines[0] - lines[1]), 8) << lines[0] << " over " << lines[1];
    EXPECT_LT(centred.extent.x, left.extent.x);
    EXPECT_TRUE(centred.fits);
    // Japanese, which breaks between characters, comes out even as well.
    const std::string japanese = "今やめると、このラウンドは負けになり、トーナメントは最初からになります。";
    const float japaneseWidth = fonts.Measure(japanese, TextStyle{.size = 10}).x;
    TextLayout even = fonts.Layout(japanese, TextStyle{.size = 10, .horizontal = HorizontalAlign::Center},
                                   {{0, -500}, {japaneseWidth / 2 + 4, 0}});
    ASSERT_EQ(even.lineCount, 3);
    const std::vector<int> thirds = GlyphsPerLine(even);
    EXPECT_GE(thirds[2], 8) << "the last line holds more than a character or two";
    // A word longer than the line is still cut rather than overflowing, centred or not.
    EXPECT_GT(fonts.Layout("Supercalifragilistic", TextStyle{.size = 10, .horizontal = HorizontalAlign::Center},
                           {{0, -500}, {30, 0}})
                  .lineCount,
              1);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    TextStyle style{.size = 10};
    TextLayout layout = fonts.Layout("ボールをゴールに入れよう。", style, {{0, -500}, {35, 0}});
    EXPECT_GE(layout.lineCount, 3);
    EXPECT_LE(layout.extent.x, 35);
    // Three characters fit a line, but the full stop may not start one, so it takes the one before with it.
    TextLayout stop = fonts.Layout("ゴール。", style, {{0, -500}, {30, 0}});
    EXPECT_EQ(GlyphsPerLine(stop), (std::vector<int>{2, 2}));
}

TEST_F(TextLayoutTest, KeepsKanaMarksAndBracketsWithTheirNeighboursAndKoreanWordsWhole) {
    TextStyle style{.size = 10};
    struct Case {
        const char* text;
        int fullWidths;  // the line's width, in full-width characters
        std::vector<int> glyphsPerLine;
    };
    const Case cases[] = {
        // A small kana may not start a line, so the break moves back before the kana it belongs to.
        {"ボールキャッチ", 4, {3, 4}},
        // An opening bracket may not end one, so it goes down with what it opens.
        {"青い「車」", 3, {2, 3}},
        {"ゴール！", 3, {2, 2}},
        // Korean breaks at the spaces between its words, never inside one.
        {"한국어 문장은 띄어 씁니다", 7, {6, 5}},
    };
    const float fullWidth = fonts.Measure("中", style).x;
    for (const Case& c : cases) {
        TextLayout layout = fonts.Layout(c.text, style, {{0, -500}, {c.fullWidths * fullWidth + 0.5f, 0}});
        EXPECT_EQ(GlyphsPerLine(layout), c.glyphsPerLine) << c.text;
    }
}

TEST_F(TextLayoutTest, AMixedLineFindsEveryGlyphOnOneBaseline) {
    TextStyle style{.font = FontFace::Regular, .size = 20};
    const std::string text = "Gol Гол Vào ゴルフ 골 进球";
    int ink = 0;
    for (char32_t c : DecodeUtf8(text)) {
        if (c == ' ') continue;
        ++ink;
        EXPECT_TRUE(fonts.HasGlyph(c, FontFace::Regular)) << static_cast<int>(c);
    }
    TextLayout layout = fonts.Layout(text, style, {{0, -100}, {1000, 0}});
    ASSERT_EQ(layout.glyphs.size(), static_cast<std::size_t>(ink));
    EXPECT_EQ(layout.lineCount, 1);
    // The first glyph is a Latin capital standing on the baseline; every other glyph, from either font, reaches no
    // higher than the line's top and sits on the same baseline within its descent.
    const float bottom = layout.glyphs.front().quad.min.y;
    const float margin = style.size * 8 / 48;  // the distance field's, round every glyph quad
    for (const PlacedGlyph& g : layout.glyphs) {
        EXPECT_GT(g.atlasPixels.Width(), 4);
        EXPECT_LE(g.quad.max.y, margin);
        EXPECT_NEAR(g.quad.min.y, bottom, 0.3f * style.size);
    }
}

TEST_F(TextLayoutTest, AlignsInItsRectangle) {
    const Rect rect{{-100, -50}, {100, 50}};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        float x, y;  // which edge or centre of the ink should meet the rectangle's
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, -100, 50},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0, 0},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 100, -50},
    };
    for (const Case& c : cases) {
        TextStyle style{.size = 20, .horizontal = c.horizontal, .vertical = c.vertical};
        TextLayout layout = fonts.Layout("HHH", style, rect);
        Rect ink = Bounds(layout);
        // Glyph quads carry the distance field's margin, a sixth of the size either side.
        float margin = 20.f * 8 / 48;
        float x = c.horizontal == HorizontalAlign::Left    ? ink.min.x + margin
                  : c.horizontal == HorizontalAlign::Right ? ink.max.x - margin
                                                           : ink.Center().x;
        EXPECT_NEAR(x, c.x, 2.5f) << static_cast<int>(c.horizontal);
        float y = c.vertical == VerticalAlign::Top      ? ink.max.y
                  : c.vertical == VerticalAlign::Bottom ? ink.min.y
                                                        : ink.Center().y;
        // Capitals sit between the line's ascender and descender, so only rough agreement is expected.
        EXPECT_NEAR(y, c.y, 8) << static_cast<int>(c.vertical);
    }
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle style{.size = 10, .bestFit = true, .minSize = 6, .maxSize = 40};
    const std::string text = "A heading that is long enough to need shrinking";
    TextLayout roomy = fonts.Layout("Hi", style, {{0, 0}, {400, 100}});
    EXPECT_EQ(roomy.size, 40);
    TextLayout tight = fonts.Layout(text, style, {{0, 0}, {120, 30}});
    EXPECT_LT(tight.size, 40);
    EXPECT_GT(tight.size, 6);
    EXPECT_TRUE(tight.fits);
    EXPECT_LE(tight.extent.y, 30);
    // A little larger no longer fits: the fit is the largest, not just any.
    TextStyle larger = style;
    larger.bestFit = false;
    larger.size = tight.size * 1.08f;
    EXPECT_FALSE(fonts.Layout(text, larger, {{0, 0}, {120, 30}}).fits);
    TextLayout hopeless = fonts.Layout(text, style, {{0, 0}, {20, 5}});
    EXPECT_EQ(hopeless.size, 6);
    EXPECT_FALSE(hopeless.fits);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirRunsAndBrokenTagsShowAsText) {
    TextStyle style{.size = 10, .color = colors::White};
    TextLayout layout =
        fonts.Layout("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e", style, {{0, -50}, {500, 0}});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    const Color expected[] = {colors::White, Color{1, 0, 0, 1}, Color::Bytes(0, 255, 0, 128), Color{1, 0, 0, 1},
                              colors::White};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(layout.glyphs[i].color, expected[i]) << i;
    for (const char* broken : {"<color=#ff00>x</color>", "<color=red>x", "</color>x"}) {
        EXPECT_GT(fonts.Layout(broken, style, {{0, -50}, {500, 0}}).glyphs.size(), 2u) << broken;
    }
    style.richText = false;
    EXPECT_EQ(fonts.Layout("<color=#ff0000>x</color>", style, {{0, -50}, {500, 0}}).glyphs.size(), 24u);
}

TEST_F(TextLayoutTest, MeasuresPreferredWidthAndHeight) {
    TextStyle style{.size = 10};
    Vec2 one = fonts.Measure("Score", style);
    Vec2 two = fonts.Measure("Score Score", style);
    EXPECT_GT(two.x, one.x * 2);
    EXPECT_EQ(one.y, two.y);
    Vec2 wrapped = fonts.Measure("Score Score", style, one.x + 1);
    EXPECT_EQ(wrapped.x, two.x);
    EXPECT_NEAR(wrapped.y - one.y, style.size * 1.17f, 0.5f);
}

TEST_F(TextLayoutTest, DrawsCyrillicAndJapaneseOpeningTheFallbackOnlyWhenNeeded) {
    TextStyle style{.size = 10};
    EXPECT_EQ(fonts.Layout("Goal! Гол!", style, {{0, -50}, {500, 0}}).glyphs.size(), 9u);
    EXPECT_FALSE(fonts.FallbackOpened());
    for (char32_t c : {U'Г', U'ж', U'ゴ', U'ー', U'球'}) {
        EXPECT_TRUE(fonts.HasGlyph(c, FontFace::Heading)) << static_cast<int>(c);
    }
    TextLayout japanese = fonts.Layout("ゴール!", style, {{0, -50}, {500, 0}});
    EXPECT_TRUE(fonts.FallbackOpened());
    ASSERT_EQ(japanese.glyphs.size(), 4u);
    for (const PlacedGlyph& g : japanese.glyphs) EXPECT_GT(g.atlasPixels.Width(), 10);
}

TEST_F(TextLayoutTest, DrawsHanCharactersInTheFormsOfTheLanguageShown) {
    TextStyle style{.size = 20};
    // The bone character is drawn differently in Japan and in mainland China.
    auto picture = [&](HanForms forms) {
        fonts.SetHanForms(forms);
        TextLayout layout = fonts.Layout("骨", style, {{0, -50}, {100, 0}});
        EXPECT_EQ(layout.glyphs.size(), 1u);
        std::vector<std::uint8_t> pixels;
        if (layout.glyphs.empty()) return pixels;
        const Rect& at = layout.glyphs[0].atlasPixels;
        const Image& atlas = fonts.Atlas()->Pixels();
        for (int y = static_cast<int>(at.min.y); y < static_cast<int>(at.max.y); ++y)
            for (int x = static_cast<int>(at.min.x); x < static_cast<int>(at.max.x); ++x)
                pixels.push_back(*atlas.At(x, y));
        return pixels;
    };
    const std::vector<std::uint8_t> japanese = picture(HanForms::Japanese);
    EXPECT_FALSE(japanese.empty());
    EXPECT_NE(picture(HanForms::SimplifiedChinese), japanese);
    EXPECT_EQ(picture(HanForms::Japanese), japanese);
}

TEST(Utf8, DecodesAndReplacesWhatIsMalformed) {
    struct Case {
        std::string bytes;
        std::u32string characters;
    };
    const Case cases[] = {
        {"Gol", U"Gol"},
        {"\xd0\x93\xd0\xbe\xd0\xbb", U"Гол"},
        {"\xe3\x82\xb4", U"ゴ"},
        {"\xf0\x9f\x8f\x86", U"\U0001F3C6"},
        {"a\xff"
         "b",
         U"a\ufffd"
         "b"},
        {"\xc0\xaf", U"\ufffd\ufffd"},            // overlong
        {"\xe3\x82", U"\ufffd\ufffd"},            // cut short
        {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},  // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.characters) << c.bytes;
}

}  // namespace
}  // namespace kelto

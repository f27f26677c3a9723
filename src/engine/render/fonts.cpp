/*
 * Opens the fonts with FreeType and turns characters into distance-field glyphs in a shared atlas.
 * Requests go through Faces, whose Library owns the FreeType handles, and glyphs are cached by
 * font slot and character. The three main fonts open at construction, while the fallback waits
 * until a main font lacks a character. Changing the Han forms can drop the fallback's glyphs from
 * the cache, and they are then made again from the new face on next use.
 */
#include "engine/render/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <array>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/internal/font_faces.h"
#include "engine/render/utf8.h"

namespace kelto {
namespace {

constexpr int FallbackSlot = 3;

// When none of the paths exists the first is returned anyway, so that the failed opening later has
// a file name to log.
std::string FirstExisting(std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (std::filesystem::exists(path)) return path;
    }
    return *paths.begin();
}

}  // namespace

FontFiles FontFiles::System() {
    const std::string roboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    // The collection holds the Japanese, Korean, simplified and traditional Chinese faces in that order.
    return {roboto + "Roboto-BlackItalic.ttf",
            roboto + "Roboto-Bold.ttf",
            roboto + "Roboto-Regular.ttf",
            FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                           "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}),
            {0, 1, 2, 3}};
}

struct Fonts::Faces::Library {
    FT_Library freetype = nullptr;
    std::array<FT_Face, 4> faces{};  // heading, body, regular, then the fallback once opened
    std::string fallbackFile;
    std::array<int, 4> fallbackFaces{};
    HanForms forms = HanForms::Japanese;
    bool fallbackTried = false;

    // Faces go before the library that made them: FT_Done_FreeType also releases faces still open,
    // so the other order would free them twice.
    ~Library() {
        for (FT_Face face : faces) {
            if (face) FT_Done_Face(face);
        }
        if (freetype) FT_Done_FreeType(freetype);
    }

    FT_Face Open(const std::string& path, int index = 0) {
        FT_Face face = nullptr;
        if (FT_New_Face(freetype, path.c_str(), index, &face) != 0) {
            Log::Error(fmt::format("Cannot open the font {}", path));
            return nullptr;
        }
        // A width of 0 means the same as the height. Main and fallback faces get one common size,
        // so their glyph measures share a scale.
        FT_Set_Pixel_Sizes(face, 0, GlyphPixels);
        return face;
    }

    // The flag is set before opening, so a fallback that cannot be opened is tried and logged
    // once, not at each missing character. SetHanForms clears it to allow another try.
    FT_Face Fallback() {
        if (!fallbackTried) {
            fallbackTried = true;
            faces[FallbackSlot] = Open(fallbackFile, fallbackFaces[static_cast<int>(forms)]);
        }
        return faces[FallbackSlot];
    }
};

Fonts::Faces::Faces(FontFiles files) : library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library->freetype) != 0) {
        Log::Error("The font library does not start");
        return;
    }
    FT_Int reach = FieldReachPixels;
    // FreeType has two distance renderers, "sdf" working from outlines and "bsdf" from bitmaps;
    // both get the same reach, so the field does not depend on which one runs.
    FT_Property_Set(library->freetype, "sdf", "spread", &reach);
    FT_Property_Set(library->freetype, "bsdf", "spread", &reach);
    library->faces[0] = library->Open(files.heading);
    library->faces[1] = library->Open(files.body);
    library->faces[2] = library->Open(files.regular);
    library->fallbackFile = files.cjk;
    library->fallbackFaces = files.cjkFaces;
    ready = library->faces[0] && library->faces[1] && library->faces[2];
}

Fonts::Faces::~Faces() = default;

// Asking may open the fallback, but it makes no glyph and takes no room in the atlas.
bool Fonts::Faces::Has(char32_t character, FontFace face) {
    FT_Face primary = library->faces[static_cast<int>(face)];
    if (primary && FT_Get_Char_Index(primary, character) != 0) return true;
    FT_Face fallback = library->Fallback();
    return fallback && FT_Get_Char_Index(fallback, character) != 0;
}

const GlyphInfo& Fonts::Faces::Glyph(char32_t character, FontFace face) {
    int slot = static_cast<int>(face);
    if (auto found = glyphs.find({slot, character}); found != glyphs.end()) return found->second;
    // The entry goes in before anything can fail, so a glyph that cannot be made stays cached
    // without a picture and is not tried again.
    GlyphInfo& info = glyphs[{slot, character}];
    FT_Face chosen = library->faces[slot];
    if (!chosen) return info;
    // Index 0 means that the font lacks the character. Characters up to the space never open the
    // fallback. When the fallback lacks the character too, index stays 0 and the main font's
    // missing-character glyph is loaded.
    FT_UInt index = FT_Get_Char_Index(chosen, character);
    // Per character: a Latin text with one Japanese word takes only that word from the fallback.
    if (index == 0 && character > ' ') {
        if (FT_Face fallback = library->Fallback()) {
            if (FT_UInt there = FT_Get_Char_Index(fallback, character); there != 0) {
                chosen = fallback;
                index = there;
                info.fromFallback = true;
            }
        }
    }
    if (FT_Load_Glyph(chosen, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0) return info;
    FT_GlyphSlot glyph = chosen->glyph;
    // FreeType gives the advance in 64ths of a pixel, so 1280 becomes 20. It is set before the
    // test for blanks, because a space still moves the text along.
    info.advance = static_cast<float>(glyph->advance.x) / 64;
    if (glyph->outline.n_points == 0) return info;  // a blank
    // The field is made from the glyph's coverage rather than from its outline: the same field to the eye, and more
    // than twice as quick (4.3 ms a glyph from the outline), which a screen of new text feels.
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return info;
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_SDF) != 0) return info;
    const FT_Bitmap& bitmap = glyph->bitmap;
    Image pixels = Image::Blank(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), 1);
    // Rows in the FreeType bitmap lie pitch bytes apart, which need not equal its width, so they
    // are copied one by one.
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) *pixels.At(x, y) = bitmap.buffer[y * bitmap.pitch + x];
    }
    // These offsets belong to the rendered field, which reaches past the glyph's own edge, so they
    // already include that margin.
    info.left = static_cast<float>(glyph->bitmap_left);
    info.top = static_cast<float>(glyph->bitmap_top);
    info.width = static_cast<float>(pixels.width);
    info.height = static_cast<float>(pixels.height);
    info.atlasPixels = atlas->Place(pixels);
    return info;
}

LineMetrics Fonts::Faces::Metrics(FontFace face) const {
    FT_Face chosen = library->faces[static_cast<int>(face)];
    if (!chosen) return {GlyphPixels * 0.9f, -GlyphPixels * 0.25f, GlyphPixels * 1.17f};
    const FT_Size_Metrics& metrics = chosen->size->metrics;
    return {static_cast<float>(metrics.ascender) / 64, static_cast<float>(metrics.descender) / 64,
            static_cast<float>(metrics.height) / 64};
}

Fonts::Fonts(FontFiles files) : _faces(std::make_unique<Faces>(std::move(files))) {}

Fonts::~Fonts() = default;

bool Fonts::Ready() const {
    return _faces->ready;
}

// Only glyphs not yet cached count towards the limit: "aab" with `most` at 2 makes a, skips the
// second a, makes b and returns 2.
int Fonts::MakeGlyphs(std::string_view text, FontFace face, int most) {
    int made = 0;
    const int slot = static_cast<int>(face);
    for (char32_t character : DecodeUtf8(text)) {
        if (made >= most) break;
        if (_faces->glyphs.contains({slot, character})) continue;
        _faces->Glyph(character, face);
        ++made;
    }
    return made;
}

bool Fonts::HasGlyph(char32_t character, FontFace face) {
    return _faces->Has(character, face);
}

bool Fonts::FallbackOpened() const {
    return _faces->library->faces[FallbackSlot] != nullptr;
}

// References that Glyph returned for fallback glyphs become invalid when their entries are erased
// here, so none may be held across this call.
void Fonts::SetHanForms(HanForms forms) {
    Faces::Library& library = *_faces->library;
    if (library.forms == forms) return;
    library.forms = forms;
    const int face = library.fallbackFaces[static_cast<int>(forms)];
    // Two forms can share a face, as when cjkFaces is left at zeros; then the open face and its
    // cached glyphs still serve.
    if (FT_Face open = library.faces[FallbackSlot]; open && open->face_index == face) return;
    if (library.faces[FallbackSlot]) FT_Done_Face(library.faces[FallbackSlot]);
    library.faces[FallbackSlot] = nullptr;
    library.fallbackTried = false;
    // Their old pictures stay in the atlas unused; a language changes seldom.
    std::erase_if(_faces->glyphs, [](const auto& entry) { return entry.second.fromFallback; });
}

const std::shared_ptr<GlyphAtlas>& Fonts::Atlas() const {
    return _faces->atlas;
}

}  // namespace kelto

/*
 * Packs glyph bitmaps left to right on shelves of one growing page and copies the page to a
 * texture only on request. Place marks the pixels changed; Upload creates the texture on first use
 * and afterwards refreshes it only if something was placed since.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace kelto {
namespace {

constexpr int AtlasWidth = 1024;
constexpr int FirstHeight = 512;
constexpr int MostHeight = 4096;
constexpr int Gap = 1;  // pixels between glyphs, so filtering never reads a neighbour

}  // namespace

GlyphAtlas::GlyphAtlas() : _pixels(Image::Blank(AtlasWidth, FirstHeight, 1)) {}

GlyphAtlas::~GlyphAtlas() = default;

std::optional<Rect> GlyphAtlas::Place(const Image& bitmap) {
    if (bitmap.width + Gap > _pixels.width) return std::nullopt;
    // The next shelf starts below the tallest glyph of this one. With a width of 1024, a 30-wide
    // glyph at x 1000 would need 1031, so it moves to x 0.
    if (_shelfX + bitmap.width + Gap > _pixels.width) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    // A loop, since one doubling may not be enough; the height goes 512, 1024, 2048, 4096 and then
    // Place gives none.
    while (_shelfY + bitmap.height + Gap > _pixels.height) {
        if (_pixels.height >= MostHeight) {
            Log::Error("The glyph atlas is full; text will lack some characters");
            return std::nullopt;
        }
        // Rows run from the top, so growing adds rows below and what is placed stays where it is.
        _pixels.height *= 2;
        _pixels.pixels.resize(static_cast<std::size_t>(_pixels.width) * _pixels.height, 0);
    }
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(_pixels.At(_shelfX, _shelfY + y), bitmap.At(0, y), bitmap.width);
    }
    Rect place{{static_cast<float>(_shelfX), static_cast<float>(_shelfY)},
               {static_cast<float>(_shelfX + bitmap.width), static_cast<float>(_shelfY + bitmap.height)}};
    _shelfX += bitmap.width + Gap;
    _shelfHeight = std::max(_shelfHeight, bitmap.height + Gap);
    _changed = true;
    return place;
}

const std::shared_ptr<Texture>& GlyphAtlas::Upload() {
    if (!_texture) {
        _texture = Texture::Create(_pixels);
    } else if (_changed) {
        _texture->Update(_pixels);
    }
    _changed = false;
    return _texture;
}

}  // namespace kelto

#pragma once
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace kelto {

class Texture;

/// One page of distance-field glyphs that grows taller as text needs more of them; places once given never move.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();

    /// Copies a one-channel bitmap in and says where it went, top left, y down; none when the atlas is full.
    std::optional<Rect> Place(const Image& bitmap);
    int Width() const { return _pixels.width; }
    int Height() const { return _pixels.height; }
    const Image& Pixels() const { return _pixels; }
    /// The texture, brought up to date with the glyphs placed since. Needs the window's context.
    const std::shared_ptr<Texture>& Upload();

private:
    Image _pixels;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    bool _changed = true;
    std::shared_ptr<Texture> _texture;
};

}  // namespace kelto

#include "engine/render/sprite.h"

#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace kelto {

Sprite Sprite::FromImage(const Image& image, float pixelsPerUnit, Vec2 pivot, bool smooth) {
    Sprite sprite;
    sprite.texture = Texture::Create(image, {.smooth = smooth});
    // Image rows run from the top, so the bottom of the picture is at v = 1.
    sprite.uv = {{0, 1}, {1, 0}};
    sprite.size = {image.width / pixelsPerUnit, image.height / pixelsPerUnit};
    sprite.pivot = pivot;
    return sprite;
}

}  // namespace kelto

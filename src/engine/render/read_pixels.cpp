/*
 * Reads a framebuffer into a four-channel image and flips it in place; the framebuffer stays bound
 * afterwards.
 */
#include <algorithm>

#include "engine/render/internal/gl.h"
#include "engine/render/internal/read_pixels.h"

namespace kelto {

Image ReadFramebuffer(unsigned framebuffer, int width, int height) {
    Image image = Image::Blank(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands the bottom row first.
    std::size_t row = static_cast<std::size_t>(width) * 4;
    // Half the rows suffice: of 5, row 0 swaps with 4, 1 with 3, and 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.pixels.begin() + y * row, image.pixels.begin() + (y + 1) * row,
                         image.pixels.begin() + (height - 1 - y) * row);
    }
    return image;
}

}  // namespace kelto

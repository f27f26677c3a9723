#pragma once
#include "engine/render/image.h"

namespace kelto {

/// The pixels of a framebuffer (0 is the window's), rows from the top.
Image ReadFramebuffer(unsigned framebuffer, int width, int height);

}  // namespace kelto

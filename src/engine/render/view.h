#pragma once
#include <cstdint>

#include "engine/base/math.h"

namespace kelto {

class RenderTexture;

enum class Projection { Orthographic, Perspective };

/// How a camera looks at the world and where the picture goes. It looks along its +z, with +y up.
struct View {
    Projection projection = Projection::Orthographic;
    float size = 5;          // orthographic: half the view's height, in units
    float fieldOfView = 60;  // perspective: the vertical angle, in degrees
    float nearPlane = 0.3f;  // units in front of the camera
    float farPlane = 1000;
    Vec3 position{0, 0, -10};
    Quat rotation;
    RenderTexture* target = nullptr;  // the window when none
    bool clearColor = true;
    Color background = colors::Black;
    bool clearDepthStencil = true;
    Rect viewport{{0, 0}, {1, 1}};    // a fraction of the target, from its bottom left
    std::uint32_t cullingMask = ~0u;  // one bit a layer; the caller leaves out what the camera does not see
    Vec3 projectionScale{1, 1, 1};    // scales camera space before projecting: -1 in x mirrors the picture

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }
};

}  // namespace kelto

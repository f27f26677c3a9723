#pragma once
#include <memory>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace kelto {

class Texture;
struct Image;

/// A picture that cameras draw into, usable as a sprite. It has a stencil only once a draw into it masks: most never
/// do, and a stencil the size of the picture would be memory that nothing reads.
class RenderTexture {
public:
    /// An opaque one keeps 16 bits a pixel and no alpha (`TextureOptions::opaque16`): for pictures that are only
    /// ever opaque.
    RenderTexture(int width, int height, bool opaque = false);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::shared_ptr<Texture>& Colour() const { return _colour; }
    /// The whole picture as a sprite, `pixelsPerUnit` pixels to a unit.
    Sprite AsSprite(float pixelsPerUnit = 4, Vec2 pivot = {0.5f, 0.5f}) const;
    /// Premultiplied, rows from the top.
    Image ReadPixels() const;
    unsigned Framebuffer() const { return _framebuffer; }
    /// Gives the picture its stencil, if it has none yet: for draws that mask.
    void AddStencil();
    bool HasStencil() const { return _stencil != 0; }
    /// Whether any view has drawn into it yet, and whether its pixels have been read: a picture read back is wanted
    /// whether or not anything shows it.
    bool DrawnInto() const { return _drawnInto; }
    void MarkDrawnInto() { _drawnInto = true; }
    bool Read() const { return _read; }

private:
    int _width, _height;
    std::shared_ptr<Texture> _colour;
    unsigned _framebuffer = 0;
    unsigned _stencil = 0;
    bool _drawnInto = false;
    mutable bool _read = false;
};

}  // namespace kelto

/*
 * Wraps a colour texture in a framebuffer, so that what is drawn into it can be shown as a sprite
 * or read back. The constructor attaches and clears the colour; a stencil joins the same
 * framebuffer later, at the first call of AddStencil. The framebuffer and stencil are deleted
 * here, while the texture is shared and may outlive them in sprites.
 */
#include "engine/render/render_texture.h"

#include "engine/base/log.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/read_pixels.h"
#include "engine/render/texture.h"

namespace kelto {

RenderTexture::RenderTexture(int width, int height, bool opaque)
    : _width(width), _height(height), _colour(Texture::CreateBlank(width, height, {.opaque16 = opaque})) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour->Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Fault(fmt::format("A render texture of {}x{} cannot be drawn into", width, height));
    } else {
        // Clear from the start, as a new texture's pixels are not otherwise defined; whatever is being drawn keeps
        // its scissor, mask and colour.
        GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        GLboolean mask[4];
        GLfloat colour[4];
        glGetBooleanv(GL_COLOR_WRITEMASK, mask);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
        // A clear obeys the scissor and the colour mask, so either left in force could leave
        // pixels undefined.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
        glColorMask(mask[0], mask[1], mask[2], mask[3]);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    // This binds the window's framebuffer, not the one bound before: code in the midst of drawing
    // must bind its target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &_framebuffer);
    if (_stencil) glDeleteRenderbuffers(1, &_stencil);
}

void RenderTexture::AddStencil() {
    if (_stencil) return;
    GLint bound = 0;
    // Unlike the constructor, this puts back the framebuffer it found bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Fault(fmt::format("A render texture of {}x{} cannot take a stencil", _width, _height));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

Image RenderTexture::ReadPixels() const {
    // Never reset: from here on `Renderer::ShownLastFrame` answers true for this picture.
    _read = true;
    Image image = ReadFramebuffer(_framebuffer, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

Sprite RenderTexture::AsSprite(float pixelsPerUnit, Vec2 pivot) const {
    Sprite sprite;
    sprite.texture = _colour;
    // Drawing fills a texture from its bottom row, so v grows upwards here.
    sprite.uv = {{0, 0}, {1, 1}};
    // At 4 pixels to a unit, 320 by 180 pixels make a sprite of 80 by 45 units.
    sprite.size = {_width / pixelsPerUnit, _height / pixelsPerUnit};
    sprite.pivot = pivot;
    return sprite;
}

}  // namespace kelto

#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/image.h"
#include "engine/render/internal/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/render/window.h"

namespace kelto {
namespace {

// Every item becomes these, so that sprites, meshes and text of one texture go out in one call.
struct Vertex {
    float x, y, z;  // camera space, units
    float u, v;
    std::array<std::uint8_t, 4> color;    // premultiplied
    std::array<std::uint8_t, 4> outline;  // premultiplied; distance-field text only
    // Kind (0 a picture, 255 a distance field), outline width and edge softness as fractions of the field's reach.
    std::array<std::uint8_t, 4> params;
};
static_assert(sizeof(Vertex) == 32);

constexpr const char* VertexShader = R"(#version 300 es
uniform mat4 u_projection;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec4 a_params;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec4 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_params = a_params;
    gl_Position = u_projection * vec4(a_position, 1.0);
}
)";

// Distance fields hold 0.5 at a glyph's edge and grow inwards; half the byte range spans the field's reach.
// The shader comes in four: pictures, flat colours (pictures of one white pixel, which need no texture read),
// masks (pictures cut by alpha) and distance-field text. Only masks may discard, and only text takes derivatives
// and the field's arithmetic: either costs a software rasteriser its quickest paths, for every pixel, even where it
// changes nothing.
// High precision, because a tall glyph atlas needs more than medium's ten bits to address its rows.
constexpr const char* FragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_cutoff;
uniform float u_keep;
uniform vec3 u_veil;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec4 v_params;
out vec4 o_color;
void main() {
    vec4 color;
#if defined(FLAT)
    color = v_color;
#elif !defined(FIELD)
    color = texture(u_texture, v_uv) * v_color;
#else
    {
        float distance = texture(u_texture, v_uv).r;
        float edge = max(fwidth(distance) * 0.7, 0.001) + v_params.z * 0.5;
        float outline = v_params.y * 0.5;
        float fill = smoothstep(0.5 - edge, 0.5 + edge, distance);
        if (outline > 0.0) {
            float outer = smoothstep(0.5 - outline - edge, 0.5 - outline + edge, distance);
            color = mix(v_outline, v_color, fill) * outer;
        } else {
            color = v_color * fill;
        }
    }
#endif
#ifdef VEIL
    color.rgb = color.rgb * u_keep + u_veil * color.a;
#endif
#ifdef CUTOFF
    if (color.a < u_cutoff) discard;
#endif
    o_color = color;
}
)";

// A fraction from 0 to 1 as a byte, rounded half away from zero; nothing (NaN) is 0. Every vertex takes four, so
// this rounds by hand rather than through the library's call: the product is exact in double, so the result is the
// same to the last bit.
std::uint8_t Fraction(float value) {
    const float scaled = Clamp01(value) * 255;
    if (!(scaled > 0)) return 0;
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

std::array<std::uint8_t, 4> Premultiplied(Color c) {
    float alpha = Clamp01(c.a);
    return {Fraction(c.r * alpha), Fraction(c.g * alpha), Fraction(c.b * alpha), Fraction(alpha)};
}

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Rows of pixels from `first` to one before `end`.
struct RowSpan {
    int first = 0, end = 0;
};

// The parts of a scissor's rows that none of the hidden spans (in order, apart) covers.
std::vector<PixelRect> RowsLeft(const PixelRect& scissor, const std::vector<RowSpan>& hidden) {
    std::vector<PixelRect> left;
    int from = scissor.y;
    const int top = scissor.y + scissor.height;
    for (const RowSpan& span : hidden) {
        if (span.end <= from) continue;
        if (span.first >= top) break;
        if (span.first > from) left.push_back({scissor.x, from, scissor.width, span.first - from});
        from = std::max(from, span.end);
    }
    if (from < top) left.push_back({scissor.x, from, scissor.width, top - from});
    return left;
}

enum class Stencil { Off, Write, Inside, Outside };

// What must stay the same for items to share a draw call.
struct BatchKey {
    unsigned texture = 0;
    BlendMode blend = BlendMode::Alpha;
    Stencil stencil = Stencil::Off;
    std::uint8_t stencilValue = 0;
    float cutoff = 0;
    bool opaque = false;  // drawn without blending: nothing under it shows through
    bool field = false;   // distance-field text, with its own shader
    bool flat = false;    // from a texture of one white pixel: the vertices' colours alone
    PixelRect scissor;
    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::size_t firstIndex = 0, indexCount = 0;
    // The pixels its items may touch: all of them within `bounds`, each within one of the boxes listed from `lastBox`.
    struct Box {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool Meets(const Box& other) const {
            return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
        }
    };
    Box bounds;
    bool boundless = false;  // an item of it has no box: it may touch any pixel
    int lastBox = -1;
};

// An item's indices, in the order the items came, and the batch it was put in.
struct IndexRun {
    std::size_t batch, first, count;
};

// A box of a batch's item, chained to the one before it in the same batch.
struct ChainedBox {
    Batch::Box box;
    int previous = -1;
};

// How many batches back an item may look for one it can join, past batches it does not touch.
constexpr int MostBatchesBack = 24;

// A tiled sprite of more tiles than this draws nothing, and says so.
constexpr long MostTiles = 4096;

// The whole tiles and the cut ones that tile a rectangle of `size` with the sprite.
long TileCount(const Sprite& sprite, Vec2 size) {
    const long columns = static_cast<long>(std::ceil(size.x / sprite.size.x - 1e-4f));
    const long rows = static_cast<long>(std::ceil(size.y / sprite.size.y - 1e-4f));
    return columns * rows;
}

// Whether a tiled sprite fills its rectangle: a sprite of no size is drawn once, stretched over it.
bool TilesDrawn(const Sprite& sprite, Vec2 size) {
    return sprite.size.x <= 0 || sprite.size.y <= 0 || TileCount(sprite, size) <= MostTiles;
}

// A local rectangle of a sprite and the part of its texture it shows.
struct Quad {
    Rect position;
    Rect uv;
};

// A linked pair of the shaders and where its uniforms are.
struct Program {
    unsigned id = 0;
    int projectionLocation = -1, cutoffLocation = -1, keepLocation = -1, veilLocation = -1;
};

// A colour laid over the whole of a view, folded into what the view draws: each colour c becomes
// c * keep + veil * c's alpha, which is what the colour over it would have made of it.
struct Veil {
    float keep = 1;
    std::array<float, 3> veil{};
};


// A picture the size of the window with a stencil, for the views into the window that mask: the window has none.
// Such a view copies what the window shows into it, draws there and copies it back.
struct StencilCanvas {
    unsigned framebuffer = 0, colour = 0, stencil = 0;
    int width = 0, height = 0;
    // Whether a view into the window cleared its stencil since the canvas's was last cleared.
    bool stale = true;

    void Release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (colour) glDeleteRenderbuffers(1, &colour);
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        *this = {};
    }

    // The canvas's framebuffer for a window of this size, made or made again as needed.
    unsigned For(int w, int h) {
        if (framebuffer && width == w && height == h) return framebuffer;
        Release();
        width = w, height = h;
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, w, h);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Fault(fmt::format("The window's masks have no stencil of {}x{} to draw with", w, h));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return framebuffer;
    }
};

// Copies the rectangle's colour from one framebuffer to the other, pixel for pixel.
void CopyColour(unsigned from, unsigned to, const PixelRect& rect) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height, rect.x, rect.y, rect.x + rect.width,
                      rect.y + rect.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// A driver that makes the calls on a thread of its own (see the window) queues a call with its data only up to some
// 8 KiB; past that the game's thread waits for the queue and makes the calls still in it itself, the drawing of the
// view before. So a view's vertices go in pieces that it queues.
constexpr std::size_t UploadPiece = 4096;  // bytes

// Fills the buffer bound to `target` afresh with `bytes` of `data`.
void Upload(GLenum target, const void* data, std::size_t bytes) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    for (std::size_t at = 0; at < bytes; at += UploadPiece) {
        glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(std::min(UploadPiece, bytes - at)),
                        static_cast<const char*>(data) + at);
    }
}

}  // namespace

// A view's batches, made and waiting to go to the card.
struct Renderer::Work {
    View view;
    PixelRect viewport, whole;
    std::array<float, 16> projection{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> batchedIndices;
    std::vector<Batch> batches;
    std::optional<Veil> veil;
};

struct Renderer::Device {
    Program plain, flat, cutting, field;  // pictures, flat colours, pictures cut by alpha (masks), distance-field text
    Program veiledPlain, veiledFlat, veiledField;  // the same under a veil; masks draw no colour
    // The last view into the window, held back until the next view shows whether it lays a veil over it.
    Work pending, made;
    bool hasPending = false;
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> dot;
    std::shared_ptr<Texture> hatch;
    StencilCanvas canvas;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // in the order the items came
    std::vector<Batch> batches;
    std::vector<IndexRun> runs;
    std::vector<ChainedBox> boxes;
    std::vector<std::uint32_t> batchedIndices;  // grouped by batch, as they are drawn
    std::vector<std::size_t> cursors;
    // The vertices of the item being finished, as the vertex shader places them.
    struct Projected {
        float x, y;          // pixels in the target
        unsigned outside;    // a bit for each side of the clip volume it lies beyond
        bool inFront;        // ahead of the eye, where its pixels are those drawn
    };
    std::vector<Projected> projected;
    std::vector<Quad> quads;  // of the sprite being made

    // The item being made: its batch's key and where its vertices and indices begin.
    bool making = false;
    BatchKey makingKey;
    std::size_t makingVertex = 0, makingIndex = 0;
    // An item that shows in stretches of rows between the feet of later pictures is drawn once for each: the
    // scissors of the stretches after its first, and each of its pieces (the key and the indices it began with).
    std::vector<PixelRect> repeatScissors;
    std::vector<std::pair<BatchKey, std::size_t>> pieces;
    std::size_t repeatFirstVertex = 0;

    // Per view: from world to camera space, with the camera at the origin.
    Matrix toCamera;
    View view;
    std::array<float, 16> projection{};
    PixelRect viewport;
    PixelRect whole;  // the target's every pixel

    ~Device() {
        canvas.Release();
        glDeleteProgram(plain.id);
        glDeleteProgram(flat.id);
        glDeleteProgram(veiledPlain.id);
        glDeleteProgram(veiledFlat.id);
        glDeleteProgram(veiledField.id);
        glDeleteProgram(cutting.id);
        glDeleteProgram(field.id);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }

    static unsigned Compile(GLenum stage, const char* source) {
        unsigned shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        GLint ok = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::string log(1024, '\0');
            glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
            Log::Fault(fmt::format("A drawing shader does not compile: {}", log.c_str()));
        }
        return shader;
    }

    static Program Link(bool cutoff, bool distanceField, bool flatColour = false, bool veiled = false) {
        const std::string fragmentSource = std::string("#version 300 es\n") + (cutoff ? "#define CUTOFF\n" : "") +
                                           (distanceField ? "#define FIELD\n" : "") +
                                           (flatColour ? "#define FLAT\n" : "") + (veiled ? "#define VEIL\n" : "") +
                                           FragmentShader;
        unsigned vertex = Compile(GL_VERTEX_SHADER, VertexShader);
        unsigned fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource.c_str());
        Program made;
        made.id = glCreateProgram();
        glAttachShader(made.id, vertex);
        glAttachShader(made.id, fragment);
        glLinkProgram(made.id);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint ok = 0;
        glGetProgramiv(made.id, GL_LINK_STATUS, &ok);
        if (!ok) Log::Fault("The drawing shaders do not link");
        made.projectionLocation = glGetUniformLocation(made.id, "u_projection");
        made.cutoffLocation = glGetUniformLocation(made.id, "u_cutoff");
        made.keepLocation = glGetUniformLocation(made.id, "u_keep");
        made.veilLocation = glGetUniformLocation(made.id, "u_veil");
        glUseProgram(made.id);
        glUniform1i(glGetUniformLocation(made.id, "u_texture"), 0);
        return made;
    }

    void Setup() {
        plain = Link(false, false);
        flat = Link(false, false, true);
        veiledPlain = Link(false, false, false, true);
        veiledFlat = Link(false, false, true, true);
        veiledField = Link(false, true, false, true);
        cutting = Link(true, false);
        field = Link(false, true);
        // Every program is made: the compiler's library of built-in functions, several MiB that it otherwise keeps
        // for the next compile, goes.
        glReleaseShaderCompiler();

        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, outline)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, params)));
        glBindVertexArray(0);

        Image pixel = Image::Blank(1, 1);
        pixel.pixels = {255, 255, 255, 255};
        white = Texture::Create(pixel, {.smooth = false});
        dot = Texture::Create(SoftDot());
        hatch = Texture::Create(Hatch(), {.smooth = true, .repeat = true});
    }

    // White crossed by one diagonal band a little darker, which tiles seamlessly: earth and walls under a surface.
    static Image Hatch() {
        constexpr int Size = 32;
        constexpr float Band = 11, Shade = 0.86f;
        Image image = Image::Blank(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                // The distance across the band, whose centre runs through the tile's corners.
                const float along = std::fmod(static_cast<float>(x + y) + 1, static_cast<float>(Size));
                const float across = std::min(along, Size - along);
                const float t = std::clamp(Band / 2 + 0.5f - across, 0.f, 1.f);
                const auto value = static_cast<std::uint8_t>(std::lround((1 - t * (1 - Shade)) * 255));
                std::uint8_t* pixel = image.At(x, y);
                pixel[0] = pixel[1] = pixel[2] = value;
                pixel[3] = 255;
            }
        return image;
    }

    // A white disc, solid in the middle and fading over its outer half; premultiplied, as every texture is.
    static Image SoftDot() {
        constexpr int Size = 32;
        Image image = Image::Blank(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const float dx = (x + 0.5f) / Size * 2 - 1, dy = (y + 0.5f) / Size * 2 - 1;
                const float t = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 2, 0.f, 1.f);
                const auto alpha = static_cast<std::uint8_t>(std::lround(t * t * (3 - 2 * t) * 255));
                std::uint8_t* pixel = image.At(x, y);
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = alpha;
            }
        return image;
    }

    // Camera space: x right, y up, z away from the camera. Clip space follows GL's column-major convention.
    void SetProjection(const View& view) {
        float aspect = viewport.height > 0 ? static_cast<float>(viewport.width) / viewport.height : 1;
        float near = view.nearPlane, far = view.farPlane;
        projection.fill(0);
        if (view.projection == Projection::Orthographic) {
            float size = std::max(view.size, 1e-6f);
            projection[0] = 1 / (size * aspect);
            projection[5] = 1 / size;
            projection[10] = 2 / (far - near);
            projection[14] = -(far + near) / (far - near);
            projection[15] = 1;
        } else {
            float focal = 1 / std::tan(view.fieldOfView * DegToRad / 2);
            projection[0] = focal / aspect;
            projection[5] = focal;
            projection[10] = (far + near) / (far - near);
            projection[11] = 1;
            projection[14] = -2 * far * near / (far - near);
        }
        // Projection times scale: each column of the matrix by its axis's factor.
        const float scale[3] = {view.projectionScale.x, view.projectionScale.y, view.projectionScale.z};
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 4; ++row) projection[4 * column + row] *= scale[column];
    }

    // Where a world point lands in the target, in pixels from the bottom left.
    Vec2 ToPixels(Vec3 world) const {
        Vec3 p = toCamera.Point(world);
        float clip[4];
        for (int row = 0; row < 4; ++row) {
            clip[row] =
                projection[row] * p.x + projection[4 + row] * p.y + projection[8 + row] * p.z + projection[12 + row];
        }
        float w = std::abs(clip[3]) > 1e-6f ? clip[3] : 1e-6f;
        return {viewport.x + (clip[0] / w + 1) / 2 * viewport.width,
                viewport.y + (clip[1] / w + 1) / 2 * viewport.height};
    }

    PixelRect ScissorFor(const DrawState& state) const {
        if (!state.clip) return viewport;
        Vec2 corners[4] = {ToPixels(Vec3(state.clip->min)), ToPixels(Vec3(state.clip->max)),
                           ToPixels(Vec3(state.clip->min.x, state.clip->max.y)),
                           ToPixels(Vec3(state.clip->max.x, state.clip->min.y))};
        float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
        for (Vec2 c : corners) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            bottom = std::min(bottom, c.y), top = std::max(top, c.y);
        }
        int x0 = std::max(viewport.x, static_cast<int>(std::lround(left)));
        int y0 = std::max(viewport.y, static_cast<int>(std::lround(bottom)));
        int x1 = std::min(viewport.x + viewport.width, static_cast<int>(std::lround(right)));
        int y1 = std::min(viewport.y + viewport.height, static_cast<int>(std::lround(top)));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // Whether the box from `low` to `high` in an item's space, which `m` takes to camera space, lies wholly beyond
    // one side of the view, its near or far plane: what is inside it then covers no pixel. Each corner is projected
    // as the vertex shader projects a vertex.
    bool OutsideView(const Matrix& m, Vec3 low, Vec3 high) const {
        const int corners = low.z == high.z ? 4 : 8;
        unsigned outsideAll = 0x3f;  // one bit a side of the clip volume that every corner so far lies beyond
        for (int i = 0; i < corners; ++i) {
            const Vec3 p = m.Point({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
            float clip[4];
            for (int row = 0; row < 4; ++row) {
                clip[row] = projection[row] * p.x + projection[4 + row] * p.y + projection[8 + row] * p.z +
                            projection[12 + row];
            }
            const float w = clip[3];
            const unsigned outside = (clip[0] < -w ? 1u : 0u) | (clip[0] > w ? 2u : 0u) | (clip[1] < -w ? 4u : 0u) |
                                     (clip[1] > w ? 8u : 0u) | (clip[2] < -w ? 16u : 0u) | (clip[2] > w ? 32u : 0u);
            outsideAll &= outside;
            if (outsideAll == 0) return false;
        }
        return true;
    }

    // Whether a picture falls wholly outside the viewport, so that drawing it would change no pixel. Its page need
    // not be read for it either: a page is held whole once anything of it is drawn. Where a corner is not in front
    // of the camera, the projection cannot be trusted and the picture stays.
    bool OutsideViewport(const SpriteDraw& sprite) const {
        const Vec2 size = sprite.size.value_or(sprite.sprite.size);
        const Vec2 pivot = sprite.sprite.pivot;
        // Flipped pictures mirror about their pivot, as drawing does.
        const float sx = sprite.flipX ? -1.f : 1.f, sy = sprite.flipY ? -1.f : 1.f;
        const Vec2 low{-pivot.x * size.x, -pivot.y * size.y}, high{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
        const Vec2 local[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
        float left = 0, right = 0, bottom = 0, top = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec3 world = sprite.transform.Point(Vec3(local[i].x * sx, local[i].y * sy));
            const float depth = toCamera.Point(world).z;
            if (depth <= view.nearPlane || depth >= view.farPlane) return false;
            const Vec2 at = ToPixels(world);
            if (i == 0) left = right = at.x, bottom = top = at.y;
            left = std::min(left, at.x), right = std::max(right, at.x);
            bottom = std::min(bottom, at.y), top = std::max(top, at.y);
        }
        constexpr float Margin = 1;  // a pixel, for filtering and rounding at the edge
        return right < viewport.x - Margin || left > viewport.x + viewport.width + Margin ||
               top < viewport.y - Margin || bottom > viewport.y + viewport.height + Margin;
    }

    // Whether the item paints every pixel of the viewport over what came before: an opaque picture at full
    // strength, plainly drawn, whose rectangle on screen holds the viewport's four corners.
    bool CoversViewport(const DrawItem& item) const {
        const auto* sprite = std::get_if<SpriteDraw>(&item);
        if (!sprite || !sprite->sprite || !sprite->sprite.opaque || Premultiplied(sprite->tint)[3] != 255) return false;
        return SpansViewport(*sprite, 1);
    }

    // The veil the item lays over everything before it: a flat colour, see-through, plainly drawn over the whole
    // viewport. None for anything else.
    std::optional<Veil> VeilOf(const DrawItem& item) const {
        const auto* sprite = std::get_if<SpriteDraw>(&item);
        if (!sprite || !sprite->sprite || !sprite->sprite.texture->White() || sprite->mode == SpriteDrawMode::Tiled)
            return std::nullopt;
        const std::array<std::uint8_t, 4> colour = Premultiplied(sprite->tint);
        // Its edges may lie on the viewport's: it holds every pixel's centre, half a pixel in.
        if (colour[3] == 255 || !SpansViewport(*sprite, -0.4f)) return std::nullopt;
        return Veil{1 - colour[3] / 255.f, {colour[0] / 255.f, colour[1] / 255.f, colour[2] / 255.f}};
    }

    // Whether a picture, plainly drawn, paints its whole rectangle and that holds the viewport's four corners, each
    // at least `margin` pixels inside it.
    bool SpansViewport(const SpriteDraw& drawn, float margin) const {
        const SpriteDraw* sprite = &drawn;
        if (sprite->blend != BlendMode::Alpha || sprite->mask != MaskInteraction::None || sprite->clip) return false;
        if (sprite->fill != FillMethod::None && sprite->fillAmount < 1) return false;
        // Slices and tiles fill the rectangle too, unless there are too many tiles to draw any.
        const Vec2 size = sprite->size.value_or(sprite->sprite.size);
        if (sprite->mode == SpriteDrawMode::Tiled && !TilesDrawn(sprite->sprite, size)) return false;
        const Vec2 pivot = sprite->sprite.pivot;
        const Vec3 local[4] = {
            Vec3(-pivot.x * size.x, -pivot.y * size.y), Vec3((1 - pivot.x) * size.x, -pivot.y * size.y),
            Vec3((1 - pivot.x) * size.x, (1 - pivot.y) * size.y), Vec3(-pivot.x * size.x, (1 - pivot.y) * size.y)};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            const Vec3 world = sprite->transform.Point(local[i]);
            // Behind the camera the projection folds over; such a picture is not trusted to cover.
            const float depth = toCamera.Point(world).z;
            if (depth <= view.nearPlane || depth >= view.farPlane) return false;
            corners[i] = ToPixels(world);
        }
        const Vec2 viewCorners[4] = {
            {static_cast<float>(viewport.x), static_cast<float>(viewport.y)},
            {static_cast<float>(viewport.x + viewport.width), static_cast<float>(viewport.y)},
            {static_cast<float>(viewport.x + viewport.width), static_cast<float>(viewport.y + viewport.height)},
            {static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.height)}};
        // Inside a convex quad a point is on the same side of all four edges: the side its turn is.
        const Vec2 first = corners[1] - corners[0], second = corners[2] - corners[1];
        const float turn = first.x * second.y - first.y * second.x;
        if (std::abs(turn) < 1e-3f) return false;
        const float sign = turn < 0 ? -1.f : 1.f;
        for (const Vec2 point : viewCorners) {
            for (int i = 0; i < 4; ++i) {
                const Vec2 a = corners[i], b = corners[(i + 1) % 4];
                const Vec2 edge = b - a;
                const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
                if (length < 1e-3f) return false;
                const float side = (edge.x * (point.y - a.y) - edge.y * (point.x - a.x)) / length;
                if (side * sign < margin) return false;
            }
        }
        return true;
    }

    // The rows of pixels, from the first to the one past the last, that the item paints all across the viewport: the
    // opaque rows at the foot of a picture at full strength, standing square in the view and as wide as it.
    std::optional<RowSpan> CoversBand(const DrawItem& item) const {
        const auto* sprite = std::get_if<SpriteDraw>(&item);
        // A view into a texture is left whole: the big screen's camera films the screen that shows its own picture,
        // so what it draws there hangs on what it drew before, and cutting anything away changes it.
        if (view.target) return std::nullopt;
        if (!sprite || !sprite->sprite || sprite->sprite.opaqueRows <= 1 || sprite->flipY) return std::nullopt;
        if (Premultiplied(sprite->tint)[3] != 255 || sprite->blend != BlendMode::Alpha ||
            sprite->mask != MaskInteraction::None || sprite->clip || sprite->mode == SpriteDrawMode::Sliced ||
            sprite->fill != FillMethod::None) {
            return std::nullopt;
        }
        const Sprite& picture = sprite->sprite;
        const float pixelRows = std::abs(picture.uv.Height()) * static_cast<float>(picture.texture->Height());
        if (pixelRows <= 0) return std::nullopt;
        // A row short, for the filtering that blends the last opaque row with the first that is not.
        const float opaque = static_cast<float>(picture.opaqueRows - 1) / pixelRows;
        const Vec2 size = sprite->size.value_or(picture.size);
        // Tiles stand in rows from the bottom left: the foot is that of the bottom row, each tile a picture high.
        const bool tiled = sprite->mode == SpriteDrawMode::Tiled && picture.size.x > 0 && picture.size.y > 0;
        if (tiled && !TilesDrawn(picture, size)) return std::nullopt;
        const float footHeight = tiled ? std::min(opaque * picture.size.y, size.y) : opaque * size.y;
        const float left = -picture.pivot.x * size.x, right = (1 - picture.pivot.x) * size.x;
        const float bottom = -picture.pivot.y * size.y, top = bottom + footHeight;
        Vec2 corners[4];
        const Vec3 local[4] = {Vec3(left, bottom), Vec3(right, bottom), Vec3(right, top), Vec3(left, top)};
        for (int i = 0; i < 4; ++i) {
            const Vec3 world = sprite->transform.Point(local[i]);
            const float depth = toCamera.Point(world).z;
            if (depth <= view.nearPlane || depth >= view.farPlane) return std::nullopt;
            corners[i] = ToPixels(world);
        }
        constexpr float Square = 0.01f;  // pixels an edge may lean
        constexpr float Margin = 1;      // pixels, for rounding at the edges
        if (std::abs(corners[0].y - corners[1].y) > Square || std::abs(corners[2].y - corners[3].y) > Square ||
            std::abs(corners[0].x - corners[3].x) > Square || std::abs(corners[1].x - corners[2].x) > Square) {
            return std::nullopt;
        }
        if (corners[0].x > viewport.x - Margin || corners[1].x < viewport.x + viewport.width + Margin ||
            corners[3].y <= corners[0].y) {
            return std::nullopt;
        }
        // Only rows wholly inside, a pixel's margin either side; from below the viewport it counts from there.
        const int first = corners[0].y <= viewport.y - Margin ? viewport.y
                                                               : static_cast<int>(std::ceil(corners[0].y + Margin));
        const int end = static_cast<int>(std::floor(corners[3].y - Margin));
        if (end <= first) return std::nullopt;
        return RowSpan{first, end};
    }

    // The item's transform with the camera's position taken out first, so large coordinates cancel exactly
    // before any small offset is added to them.
    Matrix ItemToCamera(const Matrix& transform, Vec3 cameraPosition, Quat cameraTurn) const {
        Matrix relative = transform;
        relative.origin = transform.origin - cameraPosition;
        Quat inverse = cameraTurn.Inverse();
        return {inverse * relative.x, inverse * relative.y, inverse * relative.z, inverse * relative.origin};
    }

    // Starts an item drawn with `key`; its vertices and triangles follow, and `FinishItem` puts it in a batch.
    void StartItem(const BatchKey& key) {
        FinishItem();
        making = true;
        makingKey = key;
        makingVertex = vertices.size();
        makingIndex = indices.size();
        if (!repeatScissors.empty()) pieces.emplace_back(key, indices.size());
    }

    // Draws the item just made again within each of its other stretches of rows: the same vertices, scissored.
    void FinishRepeats() {
        if (repeatScissors.empty()) return;
        FinishItem();
        const std::vector<PixelRect> scissors = std::exchange(repeatScissors, {});
        const std::vector<std::pair<BatchKey, std::size_t>> made = std::exchange(pieces, {});
        const std::size_t end = indices.size();
        for (const PixelRect& scissor : scissors) {
            for (std::size_t piece = 0; piece < made.size(); ++piece) {
                const std::size_t first = made[piece].second;
                const std::size_t last = piece + 1 < made.size() ? made[piece + 1].second : end;
                if (first == last) continue;
                BatchKey key = made[piece].first;
                key.scissor = scissor;
                StartItem(key);
                makingVertex = repeatFirstVertex;  // its box is that of the vertices it shares
                for (std::size_t i = first; i < last; ++i) {
                    const std::uint32_t index = indices[i];
                    indices.push_back(index);
                }
            }
        }
        FinishItem();
    }

    // Leaves out the item's triangles from `firstIndex` on that lie wholly beyond one side of the clip volume or of
    // the scissor, each of its vertices from `firstVertex` on as the vertex shader projects it: the driver would set
    // each up and bin it for nothing. Then the pixels that the triangles left may touch, in the target; none when a
    // vertex of them lies at or behind the eye, where the projection folds over.
    std::optional<Batch::Box> CullAndBox(std::size_t firstVertex, std::size_t firstIndex, const PixelRect& scissor) {
        const std::size_t count = vertices.size() - firstVertex;
        projected.resize(count);
        // A pixel is drawn when its centre is inside; a pixel's margin keeps rounding on the safe side.
        constexpr float Margin = 1;
        const float left = scissor.x - Margin, right = scissor.x + scissor.width + Margin;
        const float bottom = scissor.y - Margin, top = scissor.y + scissor.height + Margin;
        bool allInside = true;  // every vertex in front and within the clip volume and the scissor: none is left out
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& v = vertices[firstVertex + i];
            const float x = projection[0] * v.x + projection[4] * v.y + projection[8] * v.z + projection[12];
            const float y = projection[1] * v.x + projection[5] * v.y + projection[9] * v.z + projection[13];
            const float z = projection[2] * v.x + projection[6] * v.y + projection[10] * v.z + projection[14];
            const float w = projection[3] * v.x + projection[7] * v.y + projection[11] * v.z + projection[15];
            Projected& p = projected[i];
            p.outside = (x < -w ? 1u : 0u) | (x > w ? 2u : 0u) | (y < -w ? 4u : 0u) | (y > w ? 8u : 0u) |
                        (z < -w ? 16u : 0u) | (z > w ? 32u : 0u);
            p.inFront = w > 1e-6f;
            p.x = viewport.x + (x / w + 1) / 2 * viewport.width;
            p.y = viewport.y + (y / w + 1) / 2 * viewport.height;
            allInside = allInside && p.outside == 0 && p.inFront && p.x >= left && p.x <= right && p.y >= bottom &&
                        p.y <= top;
        }
        Batch::Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        bool folded = false;
        std::size_t kept = firstIndex;
        for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
            const Projected* corner[3];
            for (int k = 0; k < 3; ++k) {
                const std::size_t at = indices[i + k] - firstVertex;
                // An index before the item's own vertices (shared with an earlier piece) keeps its triangle.
                corner[k] = indices[i + k] >= firstVertex && at < count ? &projected[at] : nullptr;
            }
            if (!allInside && corner[0] && corner[1] && corner[2]) {
                if ((corner[0]->outside & corner[1]->outside & corner[2]->outside) != 0) continue;
                if (corner[0]->inFront && corner[1]->inFront && corner[2]->inFront) {
                    const auto beyond = [&](auto side) {
                        return side(corner[0]) && side(corner[1]) && side(corner[2]);
                    };
                    if (beyond([&](const Projected* p) { return p->x < left; }) ||
                        beyond([&](const Projected* p) { return p->x > right; }) ||
                        beyond([&](const Projected* p) { return p->y < bottom; }) ||
                        beyond([&](const Projected* p) { return p->y > top; })) {
                        continue;
                    }
                }
            }
            for (int k = 0; k < 3; ++k) {
                if (!corner[k] || !corner[k]->inFront) {
                    folded = true;
                    continue;
                }
                box = {std::min(box.left, corner[k]->x), std::min(box.bottom, corner[k]->y),
                       std::max(box.right, corner[k]->x), std::max(box.top, corner[k]->y)};
            }
            if (kept != i) std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(i), 3,
                                       indices.begin() + static_cast<std::ptrdiff_t>(kept));
            kept += 3;
        }
        indices.resize(kept);
        if (folded || !std::isfinite(box.left) || !std::isfinite(box.right) || !std::isfinite(box.bottom) ||
            !std::isfinite(box.top)) {
            return std::nullopt;
        }
        // A pixel's margin all round: a pixel is drawn when its centre is inside, and filtering reads no further.
        return Batch::Box{box.left - 1, box.bottom - 1, box.right + 1, box.top + 1};
    }

    // Whether anything of the batch may touch a pixel of the box.
    bool Touches(const Batch& batch, const Batch::Box& box) const {
        if (batch.boundless) return true;
        if (!batch.bounds.Meets(box)) return false;
        for (int at = batch.lastBox; at >= 0; at = boxes[at].previous)
            if (boxes[at].box.Meets(box)) return true;
        return false;
    }

    // Puts the item just made in a batch. Batches are drawn in order, so the item may join an earlier batch of its
    // key only when it touches no pixel of the batches after that one: items that share no pixel look the same in
    // either order. Items that test or write the stencil keep to their place.
    void FinishItem() {
        if (!making) return;
        making = false;
        std::optional<Batch::Box> box = CullAndBox(makingVertex, makingIndex, makingKey.scissor);
        const std::size_t count = indices.size() - makingIndex;
        if (count == 0) return;
        if (makingKey.stencil != Stencil::Off) box.reset();
        std::size_t target = batches.size();
        for (std::size_t back = 0; back < batches.size() && back < MostBatchesBack; ++back) {
            const std::size_t at = batches.size() - 1 - back;
            if (batches[at].key == makingKey) {
                target = at;
                break;
            }
            if (!box || batches[at].key.stencil != Stencil::Off || Touches(batches[at], *box)) break;
        }
        if (target == batches.size()) batches.push_back({makingKey});
        Batch& batch = batches[target];
        if (box) {
            const Batch::Box& b = *box;
            batch.bounds = batch.lastBox < 0 ? b
                                             : Batch::Box{std::min(batch.bounds.left, b.left),
                                                          std::min(batch.bounds.bottom, b.bottom),
                                                          std::max(batch.bounds.right, b.right),
                                                          std::max(batch.bounds.top, b.top)};
            boxes.push_back({b, batch.lastBox});
            batch.lastBox = static_cast<int>(boxes.size() - 1);
        } else {
            batch.boundless = true;
        }
        runs.push_back({target, makingIndex, count});
    }

    // Lays the indices out batch by batch, each batch's items in the order they came.
    void GroupIndices() {
        FinishItem();
        for (Batch& batch : batches) batch.indexCount = 0;
        for (const IndexRun& run : runs) batches[run.batch].indexCount += run.count;
        cursors.resize(batches.size());
        std::size_t first = 0;
        for (std::size_t b = 0; b < batches.size(); ++b) {
            batches[b].firstIndex = cursors[b] = first;
            first += batches[b].indexCount;
        }
        batchedIndices.resize(indices.size());
        for (const IndexRun& run : runs) {
            std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(run.first), run.count,
                        batchedIndices.begin() + static_cast<std::ptrdiff_t>(cursors[run.batch]));
            cursors[run.batch] += run.count;
        }
    }

    void AddTriangles(std::initializer_list<std::uint32_t> local, std::uint32_t base) {
        for (std::uint32_t index : local) indices.push_back(base + index);
    }

    Vertex MakeVertex(const Matrix& m, Vec3 local, Vec2 uv, std::array<std::uint8_t, 4> color) const {
        Vec3 p = m.Point(local);
        return {p.x, p.y, p.z, uv.x, uv.y, color, {0, 0, 0, 0}, {0, 0, 0, 0}};
    }

    void AddQuad(const Matrix& m, const Quad& quad, std::array<std::uint8_t, 4> color) {
        auto base = static_cast<std::uint32_t>(vertices.size());
        const Rect& p = quad.position;
        const Rect& t = quad.uv;
        vertices.push_back(MakeVertex(m, Vec3(p.min.x, p.min.y), {t.min.x, t.min.y}, color));
        vertices.push_back(MakeVertex(m, Vec3(p.max.x, p.min.y), {t.max.x, t.min.y}, color));
        vertices.push_back(MakeVertex(m, Vec3(p.max.x, p.max.y), {t.max.x, t.max.y}, color));
        vertices.push_back(MakeVertex(m, Vec3(p.min.x, p.max.y), {t.min.x, t.max.y}, color));
        AddTriangles({0, 1, 2, 0, 2, 3}, base);
    }
};

namespace {

// The texture rectangle of part of a local rectangle, by straight proportion.
Rect UvOfPart(const Quad& whole, const Rect& part) {
    auto map = [&](Vec2 p) {
        Vec2 f{(p.x - whole.position.min.x) / whole.position.Width(),
               (p.y - whole.position.min.y) / whole.position.Height()};
        return whole.uv.min + whole.uv.Size() * f;
    };
    return {map(part.min), map(part.max)};
}

// The piece of a quad of the sprite's picture that shows the area given in fractions of the picture, if any.
std::optional<Quad> PartOf(const Sprite& sprite, const Quad& quad, const Rect& area) {
    const Vec2 span = sprite.uv.Size();
    if (span.x == 0 || span.y == 0) return std::nullopt;
    // Where the quad's corners lie in the picture, as fractions; a tile cut to fit covers less than the whole.
    const Vec2 from{(quad.uv.min.x - sprite.uv.min.x) / span.x, (quad.uv.min.y - sprite.uv.min.y) / span.y};
    const Vec2 to{(quad.uv.max.x - sprite.uv.min.x) / span.x, (quad.uv.max.y - sprite.uv.min.y) / span.y};
    Quad piece;
    for (int axis = 0; axis < 2; ++axis) {
        const float a = axis ? from.y : from.x, b = axis ? to.y : to.x;
        if (a == b) return std::nullopt;
        const float low = std::max(std::min(a, b), axis ? area.min.y : area.min.x);
        const float high = std::min(std::max(a, b), axis ? area.max.y : area.max.x);
        if (!(low < high)) return std::nullopt;
        // The quad's position runs from its min at `a` to its max at `b`; the piece keeps min below max.
        const float p0 = axis ? quad.position.min.y : quad.position.min.x;
        const float p1 = axis ? quad.position.max.y : quad.position.max.x;
        const float u0 = axis ? sprite.uv.min.y : sprite.uv.min.x;
        const float u1 = axis ? span.y : span.x;
        float start = low, end = high;
        if (b < a) std::swap(start, end);
        const float positionStart = p0 + (start - a) / (b - a) * (p1 - p0);
        const float positionEnd = p0 + (end - a) / (b - a) * (p1 - p0);
        (axis ? piece.position.min.y : piece.position.min.x) = positionStart;
        (axis ? piece.position.max.y : piece.position.max.x) = positionEnd;
        (axis ? piece.uv.min.y : piece.uv.min.x) = u0 + start * u1;
        (axis ? piece.uv.max.y : piece.uv.max.x) = u0 + end * u1;
    }
    return piece;
}

std::optional<Quad> Clipped(const Quad& quad, const Rect& keep) {
    Rect part{{std::max(quad.position.min.x, keep.min.x), std::max(quad.position.min.y, keep.min.y)},
              {std::min(quad.position.max.x, keep.max.x), std::min(quad.position.max.y, keep.max.y)}};
    if (part.Width() <= 0 || part.Height() <= 0) return std::nullopt;
    return Quad{part, UvOfPart(quad, part)};
}

// Splits a span into up to three: the start inset, the stretched middle, the end inset. Insets that do not fit
// shrink in proportion.
std::array<float, 4> SliceStops(float from, float to, float startInset, float endInset) {
    float length = to - from;
    float insets = startInset + endInset;
    if (insets > length && insets > 0) {
        startInset *= length / insets;
        endInset *= length / insets;
    }
    return {from, from + startInset, to - endInset, to};
}

// The quads of a sprite drawn at `size`, into `quads`, which keeps its memory from one sprite to the next.
void SpriteQuads(const Sprite& sprite, SpriteDrawMode mode, Vec2 size, std::vector<Quad>& quads) {
    Rect local{{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y},
               {(1 - sprite.pivot.x) * size.x, (1 - sprite.pivot.y) * size.y}};
    quads.clear();
    if (mode == SpriteDrawMode::Sliced && sprite.border.Any() && sprite.size.x > 0 && sprite.size.y > 0) {
        const Border& b = sprite.border;
        auto xs = SliceStops(local.min.x, local.max.x, b.left, b.right);
        auto ys = SliceStops(local.min.y, local.max.y, b.bottom, b.top);
        Vec2 uvPerUnit{sprite.uv.Width() / sprite.size.x, sprite.uv.Height() / sprite.size.y};
        std::array<float, 4> us{sprite.uv.min.x, sprite.uv.min.x + b.left * uvPerUnit.x,
                                sprite.uv.max.x - b.right * uvPerUnit.x, sprite.uv.max.x};
        std::array<float, 4> vs{sprite.uv.min.y, sprite.uv.min.y + b.bottom * uvPerUnit.y,
                                sprite.uv.max.y - b.top * uvPerUnit.y, sprite.uv.max.y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
                quads.push_back({{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                 {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}});
            }
        }
    } else if (mode == SpriteDrawMode::Tiled && sprite.size.x > 0 && sprite.size.y > 0) {
        // Whole tiles from the bottom left; the last column and row are cut to fit.
        int columns = static_cast<int>(std::ceil(size.x / sprite.size.x - 1e-4f));
        int rows = static_cast<int>(std::ceil(size.y / sprite.size.y - 1e-4f));
        if (TileCount(sprite, size) > MostTiles) {
            Log::Fault(fmt::format("A tiled sprite of {}x{} tiles is too many to draw", columns, rows));
            return;
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Vec2 min = local.min + Vec2{column * sprite.size.x, row * sprite.size.y};
                Quad tile{{min, min + sprite.size}, sprite.uv};
                if (auto cut = Clipped(tile, local)) quads.push_back(*cut);
            }
        }
    } else {
        quads.push_back({local, sprite.uv});
    }
}

// The corners of a radial fill, clockwise from the top centre of the rectangle, sweeping `amount` of a turn.
std::vector<Vec2> RadialOutline(const Rect& rect, float amount, bool anticlockwise) {
    Vec2 centre = rect.Center();
    Vec2 half = rect.Size() / 2;
    std::vector<Vec2> points{centre};
    float sweep = Clamp01(amount) * 360;
    // Corners sit at these angles clockwise from straight up, measured on the unit square.
    constexpr std::array<float, 4> CornerAngles{45, 135, 225, 315};
    auto onEdge = [&](float degrees) {
        float turn = anticlockwise ? degrees : -degrees;
        Vec2 direction = Vec2{0, 1}.Rotated(turn);
        float scale = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        return centre + Vec2{direction.x * scale * half.x, direction.y * scale * half.y};
    };
    points.push_back(onEdge(0));
    for (float corner : CornerAngles) {
        if (corner < sweep) points.push_back(onEdge(corner));
    }
    points.push_back(onEdge(sweep));
    return points;
}

}  // namespace

Renderer::Renderer(Window& window) : _device(std::make_unique<Device>()), _window(window) {
    _device->Setup();
    _window.SetBeforePicture([this] { Flush(); });
}

Renderer::~Renderer() {
    _window.SetBeforePicture({});
}

void Renderer::Finish() {
    Flush();
    glFinish();
}

void Renderer::Flush() {
    Device& d = *_device;
    if (!d.hasPending) return;
    d.hasPending = false;
    Submit(d.pending);
}

void Renderer::BeginFrame() {
    Flush();
    Texture::StartFrame();
    _stats = {};
    _lastDrawnFrom = std::exchange(_drawnFrom, {});
}

bool Renderer::ShownLastFrame(const RenderTexture& texture) const {
    const unsigned id = texture.Colour()->Id();
    if (!texture.DrawnInto() || texture.Read()) return true;
    std::set<unsigned> reached{0};
    std::vector<unsigned> open{0};
    while (!open.empty()) {
        const unsigned target = open.back();
        open.pop_back();
        const auto found = _lastDrawnFrom.find(target);
        if (found == _lastDrawnFrom.end()) continue;
        for (unsigned drawn : found->second) {
            if (drawn == id) return true;
            if (reached.insert(drawn).second) open.push_back(drawn);
        }
    }
    return false;
}

struct Renderer::Held {
    View view;
    DrawList list;
};

void Renderer::HoldDraws() {
    _holding = true;
}

std::size_t Renderer::DrawHeld() {
    if (!std::exchange(_holding, false)) return 0;
    std::vector<const Texture*> used;
    for (const Held& held : _held) {
        for (std::size_t i = 0; i < held.list.Size(); ++i) {
            const DrawItem& item = held.list[i];
            if (const auto* sprite = std::get_if<SpriteDraw>(&item)) used.push_back(sprite->sprite.texture.get());
            if (const auto* mask = std::get_if<MaskDraw>(&item)) used.push_back(mask->sprite.texture.get());
            if (const auto* mesh = std::get_if<MeshDraw>(&item)) used.push_back(mesh->texture.get());
        }
    }
    const std::size_t bytes = Texture::ReleaseFilesExcept(used);
    std::vector<Held> held = std::move(_held);
    _held.clear();
    for (const Held& each : held) Draw(each.view, each.list);
    return bytes;
}

void Renderer::Draw(const View& view, const DrawList& list) {
    if (_holding) {
        _held.push_back({view, list});
        return;
    }
    Device& d = *_device;
    int targetWidth = view.target ? view.target->Width() : _window.Width();
    int targetHeight = view.target ? view.target->Height() : _window.Height();
    d.viewport = {static_cast<int>(std::lround(view.viewport.min.x * targetWidth)),
                  static_cast<int>(std::lround(view.viewport.min.y * targetHeight)), 0, 0};
    d.viewport.width = static_cast<int>(std::lround(view.viewport.max.x * targetWidth)) - d.viewport.x;
    d.viewport.height = static_cast<int>(std::lround(view.viewport.max.y * targetHeight)) - d.viewport.y;
    d.whole = {0, 0, targetWidth, targetHeight};
    d.SetProjection(view);
    d.view = view;
    d.toCamera = d.ItemToCamera(Matrix{}, view.position, view.rotation);
    d.vertices.clear();
    d.indices.clear();
    d.batches.clear();
    d.runs.clear();
    d.boxes.clear();
    d.making = false;

    // What an opaque picture over the whole view hides is neither read nor drawn. A mask before it is kept with
    // everything after it, since later items may test what it wrote.
    std::vector<std::size_t> order = list.Order();
    std::size_t first = 0;
    for (std::size_t position = 0; position < order.size(); ++position) {
        const DrawItem& item = list[order[position]];
        if (std::holds_alternative<MaskDraw>(item)) break;
        if (d.CoversViewport(item)) first = position;
    }
    _stats.hidden += static_cast<int>(first);
    order.erase(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(first));
    // Nor is a picture outside the view, nor its page read for it.
    const auto outside = std::remove_if(order.begin(), order.end(), [&](std::size_t index) {
        const auto* sprite = std::get_if<SpriteDraw>(&list[index]);
        return sprite && sprite->sprite && d.OutsideViewport(*sprite);
    });
    _stats.outside += static_cast<int>(order.end() - outside);
    order.erase(outside, order.end());
    // A view into the window waits for the next: when that one begins with a see-through flat colour over the
    // whole of the same viewport (a shade under the menus), the colour is folded into what it covers instead of
    // blended over every pixel again. Only a view that cleared its viewport is so veiled, since the veil must
    // cover nothing drawn before it.
    if (d.hasPending) {
        if (!view.target && !view.clearColor && !order.empty() && d.pending.view.clearColor &&
            d.pending.viewport == d.viewport) {
            d.pending.veil = d.VeilOf(list[order.front()]);
            if (d.pending.veil) order.erase(order.begin());
        }
        Flush();
    }
    // Likewise what the opaque foot of a later picture hides across the view is cut away, by the scissor: each
    // item draws only in the rows that no later foot covers, as one draw for each stretch of them. `hiddenAt` holds
    // for the item at each place the rows hidden from it, in order and apart, as one of `hiddenSets`: the items
    // between two feet share one. Masks draw whole, for what later items test.
    std::vector<std::size_t> hiddenAt(order.size(), 0);
    std::vector<std::vector<RowSpan>> hiddenSets(1);
    {
        for (std::size_t position = order.size(); position-- > 0;) {
            const DrawItem& item = list[order[position]];
            if (std::holds_alternative<MaskDraw>(item)) break;
            hiddenAt[position] = hiddenSets.size() - 1;
            if (auto band = d.CoversBand(item)) {
                const std::vector<RowSpan>& hidden = hiddenSets.back();
                // Merged into the spans it meets or touches.
                RowSpan merged = *band;
                std::vector<RowSpan> next;
                for (const RowSpan& span : hidden) {
                    if (span.end < merged.first || span.first > merged.end) {
                        next.push_back(span);
                    } else {
                        merged = {std::min(merged.first, span.first), std::max(merged.end, span.end)};
                    }
                }
                next.insert(std::find_if(next.begin(), next.end(),
                                         [&](const RowSpan& span) { return span.first > merged.first; }),
                            merged);
                hiddenSets.push_back(std::move(next));
            }
        }
    }

    // Pages that are still only files are read together, before the batches need their names.
    std::vector<const Texture*> files;
    for (std::size_t index : order) {
        const Texture* texture = nullptr;
        if (const auto* sprite = std::get_if<SpriteDraw>(&list[index])) texture = sprite->sprite.texture.get();
        if (const auto* mask = std::get_if<MaskDraw>(&list[index])) texture = mask->sprite.texture.get();
        if (texture && !texture->Loaded()) files.push_back(texture);
    }
    if (!files.empty()) Texture::LoadFiles(files);

    for (std::size_t position = 0; position < order.size(); ++position) {
        const DrawItem& item = list[order[position]];
        const DrawState& state = StateOf(item);
        Matrix m = d.ItemToCamera(state.transform, view.position, view.rotation);
        BatchKey key;
        key.blend = state.blend;
        key.scissor = d.ScissorFor(state);
        d.FinishRepeats();
        if (const std::vector<RowSpan>& hidden = hiddenSets[hiddenAt[position]]; !hidden.empty()) {
            d.repeatScissors = RowsLeft(key.scissor, hidden);
            if (d.repeatScissors.empty()) continue;  // hidden whole
            key.scissor = d.repeatScissors.front();
            d.repeatScissors.erase(d.repeatScissors.begin());
            d.pieces.clear();
            d.repeatFirstVertex = d.vertices.size();
        }
        key.stencilValue = state.maskValue;
        key.stencil = state.mask == MaskInteraction::VisibleInsideMask    ? Stencil::Inside
                      : state.mask == MaskInteraction::VisibleOutsideMask ? Stencil::Outside
                                                                          : Stencil::Off;
        if (const auto* sprite = std::get_if<SpriteDraw>(&item)) {
            if (!sprite->sprite) continue;
            auto color = Premultiplied(sprite->tint);
            Vec2 size = sprite->size.value_or(sprite->sprite.size);
            Matrix flipped = m;
            if (sprite->flipX) flipped.x = flipped.x * -1.f;
            if (sprite->flipY) flipped.y = flipped.y * -1.f;
            // Every part of a sprite, sliced, tiled or filled, lies within its rectangle.
            Rect bounds{{-sprite->sprite.pivot.x * size.x, -sprite->sprite.pivot.y * size.y},
                        {(1 - sprite->sprite.pivot.x) * size.x, (1 - sprite->sprite.pivot.y) * size.y}};
            if (d.OutsideView(flipped, Vec3(bounds.min), Vec3(bounds.max))) {
                _stats.outside += 1;
                continue;
            }
            key.texture = sprite->sprite.texture->Id();
            key.flat = sprite->sprite.texture->White();
            // Blending an opaque picture at full strength gives the picture itself.
            key.opaque = sprite->sprite.opaque && color[3] == 255 && state.blend == BlendMode::Alpha;
            d.StartItem(key);
            std::vector<Quad>& quads = d.quads;
            SpriteQuads(sprite->sprite, sprite->mode, size, quads);
            float amount = Clamp01(sprite->fillAmount);
            if (sprite->fill == FillMethod::Radial360 && quads.size() == 1) {
                if (amount <= 0) continue;
                std::vector<Vec2> fan = RadialOutline(bounds, amount, sprite->fillFromEnd);
                auto base = static_cast<std::uint32_t>(d.vertices.size());
                for (Vec2 p : fan) {
                    d.vertices.push_back(d.MakeVertex(flipped, p, UvOfPart(quads[0], {p, p}).min, color));
                }
                for (std::uint32_t k = 1; k + 1 < fan.size(); ++k) d.AddTriangles({0, k, k + 1}, base);
                continue;
            }
            Rect keep = bounds;
            if (sprite->fill == FillMethod::Horizontal) {
                float cut = bounds.Width() * amount;
                keep = sprite->fillFromEnd ? Rect{{bounds.max.x - cut, bounds.min.y}, bounds.max}
                                           : Rect{bounds.min, {bounds.min.x + cut, bounds.max.y}};
            } else if (sprite->fill == FillMethod::Vertical) {
                float cut = bounds.Height() * amount;
                keep = sprite->fillFromEnd ? Rect{{bounds.min.x, bounds.max.y - cut}, bounds.max}
                                           : Rect{bounds.min, {bounds.max.x, bounds.min.y + cut}};
            }
            // A picture in parts draws its opaque ones without blending and leaves its clear stretches out. Its
            // parts meet with corners along the others' edges, which rasterise without a gap only where the edges
            // stay exactly upright and level: the picture must stand square in the view.
            const bool inParts = sprite->sprite.parts && sprite->mode != SpriteDrawMode::Sliced &&
                                 sprite->fill != FillMethod::Radial360 && flipped.x.y == 0 && flipped.x.z == 0 &&
                                 flipped.y.x == 0 && flipped.y.z == 0;
            if (!inParts) {
                for (const Quad& quad : quads) {
                    if (auto part = Clipped(quad, keep)) d.AddQuad(flipped, *part, color);
                }
                continue;
            }
            BatchKey opaqueKey = key;
            opaqueKey.opaque = color[3] == 255 && state.blend == BlendMode::Alpha;
            key.opaque = false;
            for (const bool opaque : {true, false}) {
                d.StartItem(opaque ? opaqueKey : key);
                for (const Quad& quad : quads) {
                    if (quads.size() > 1 && d.OutsideView(flipped, Vec3(quad.position.min), Vec3(quad.position.max)))
                        continue;
                    for (const SpritePart& part : *sprite->sprite.parts) {
                        if (part.opaque != opaque) continue;
                        if (auto piece = PartOf(sprite->sprite, quad, part.area)) {
                            if (auto cut = Clipped(*piece, keep)) d.AddQuad(flipped, *cut, color);
                        }
                    }
                }
            }
        } else if (const auto* mask = std::get_if<MaskDraw>(&item)) {
            if (!mask->sprite) continue;
            std::vector<Quad>& quads = d.quads;
            SpriteQuads(mask->sprite, SpriteDrawMode::Simple, mask->size.value_or(mask->sprite.size), quads);
            // A mask outside the view writes nothing that anything in it could test.
            if (d.OutsideView(m, Vec3(quads[0].position.min), Vec3(quads[0].position.max))) {
                _stats.outside += 1;
                continue;
            }
            key.texture = mask->sprite.texture->Id();
            key.stencil = Stencil::Write;
            key.cutoff = std::max(mask->cutoff, 1e-3f);
            d.StartItem(key);
            for (const Quad& quad : quads) d.AddQuad(m, quad, {255, 255, 255, 255});
        } else if (const auto* mesh = std::get_if<MeshDraw>(&item)) {
            if (!mesh->mesh || mesh->mesh->indices.empty()) continue;
            const std::vector<MeshVertex>& meshVertices = mesh->mesh->vertices;
            const std::optional<MeshBox> box = mesh->box ? mesh->box : mesh->mesh->Box();
            if (!box) continue;
            if (d.OutsideView(m, box->low, box->high)) {
                _stats.outside += 1;
                continue;
            }
            const Texture& meshTexture = *(mesh->texture ? mesh->texture : mesh->dots ? d.dot : mesh->hatch ? d.hatch : d.white);
            key.texture = meshTexture.Id();
            key.flat = meshTexture.White();
            d.StartItem(key);
            auto base = static_cast<std::uint32_t>(d.vertices.size());
            // Most meshes are of one colour: each new colour is premultiplied once.
            Color lastColor = meshVertices.front().color;
            std::array<std::uint8_t, 4> lastPremultiplied = Premultiplied(mesh->tint * lastColor);
            for (const MeshVertex& v : meshVertices) {
                if (!(v.color == lastColor)) {
                    lastColor = v.color;
                    lastPremultiplied = Premultiplied(mesh->tint * lastColor);
                }
                d.vertices.push_back(d.MakeVertex(m, v.position, v.uv, lastPremultiplied));
            }
            // A triangle that names a vertex the mesh lacks is left out, not drawn from stray memory.
            const auto& meshIndices = mesh->mesh->indices;
            auto count = static_cast<std::uint32_t>(mesh->mesh->vertices.size());
            for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
                if (meshIndices[i] >= count || meshIndices[i + 1] >= count || meshIndices[i + 2] >= count) continue;
                d.AddTriangles({meshIndices[i], meshIndices[i + 1], meshIndices[i + 2]}, base);
            }
        } else if (const auto* text = std::get_if<TextDraw>(&item)) {
            if (!text->layout || !text->layout->atlas || text->layout->glyphs.empty()) continue;
            const TextLayout& layout = *text->layout;
            Rect inked = layout.glyphs.front().quad;
            for (const PlacedGlyph& glyph : layout.glyphs) {
                inked = {{std::min(inked.min.x, glyph.quad.min.x), std::min(inked.min.y, glyph.quad.min.y)},
                         {std::max(inked.max.x, glyph.quad.max.x), std::max(inked.max.y, glyph.quad.max.y)}};
            }
            if (layout.style.shadow) {
                const Vec2 offset = layout.style.shadow->offset;
                inked = {{std::min(inked.min.x, inked.min.x + offset.x), std::min(inked.min.y, inked.min.y + offset.y)},
                         {std::max(inked.max.x, inked.max.x + offset.x), std::max(inked.max.y, inked.max.y + offset.y)}};
            }
            if (d.OutsideView(m, Vec3(inked.min), Vec3(inked.max))) {
                _stats.outside += 1;
                continue;
            }
            key.texture = layout.atlas->Upload()->Id();
            key.field = true;
            d.StartItem(key);
            float atlasWidth = static_cast<float>(layout.atlas->Width());
            float atlasHeight = static_cast<float>(layout.atlas->Height());
            // The field reaches half the byte range either side of the edge.
            float reach = layout.distancePerUnit;
            // A shadow is the glyphs again, offset and softened, in one colour; the text itself has its runs' colours.
            auto addGlyphs = [&](Vec2 offset, std::optional<Color> fill, Color outline, float softness) {
                std::uint8_t width = Fraction(layout.style.outlineWidth * reach * 2);
                std::uint8_t soft = Fraction(softness * reach * 2);
                for (const PlacedGlyph& glyph : layout.glyphs) {
                    Quad quad{{glyph.quad.min + offset, glyph.quad.max + offset},
                              {{glyph.atlasPixels.min.x / atlasWidth, glyph.atlasPixels.max.y / atlasHeight},
                               {glyph.atlasPixels.max.x / atlasWidth, glyph.atlasPixels.min.y / atlasHeight}}};
                    auto base = d.vertices.size();
                    Color tinted = fill.value_or(glyph.color) * text->tint;
                    d.AddQuad(m, quad, Premultiplied(tinted));
                    auto ink = Premultiplied(outline * text->tint);
                    for (std::size_t v = base; v < d.vertices.size(); ++v) {
                        d.vertices[v].outline = ink;
                        d.vertices[v].params = {255, width, soft, 0};
                    }
                }
            };
            if (layout.style.shadow) {
                const TextShadow& shadow = *layout.style.shadow;
                addGlyphs(shadow.offset, shadow.color, shadow.color, shadow.softness);
            }
            addGlyphs({}, std::nullopt, layout.style.outlineColor, 0);
        }
    }

    d.FinishRepeats();
    d.GroupIndices();
    _stats.views += 1;
    _stats.items += static_cast<int>(list.Size());
    _stats.vertices += static_cast<int>(d.vertices.size());
    _stats.indices += static_cast<int>(d.indices.size());

    Work& work = d.made;
    work.view = view;
    work.viewport = d.viewport;
    work.whole = d.whole;
    work.projection = d.projection;
    work.veil.reset();
    std::swap(work.vertices, d.vertices);
    std::swap(work.batchedIndices, d.batchedIndices);
    std::swap(work.batches, d.batches);
    if (view.target) {
        Submit(work);
    } else {
        std::swap(d.pending, work);
        d.hasPending = true;
    }
}

void Renderer::Submit(const Work& work) {
    Device& d = *_device;
    const View& view = work.view;
    // Out it goes: one upload, then a call a batch. A picture gets its stencil with its first mask.
    const bool masks = std::any_of(work.batches.begin(), work.batches.end(),
                                   [](const Batch& batch) { return batch.key.stencil != Stencil::Off; });
    if (view.target && masks) view.target->AddStencil();
    const bool throughCanvas = !view.target && masks;
    const unsigned framebuffer = view.target    ? view.target->Framebuffer()
                                 : throughCanvas ? d.canvas.For(work.whole.width, work.whole.height)
                                                 : 0;
    bool clearStencil = false;
    if (view.clearDepthStencil) {
        if (view.target) clearStencil = view.target->HasStencil();
        else if (throughCanvas) clearStencil = true;
        else d.canvas.stale = true;
    }
    if (throughCanvas) {
        CopyColour(0, framebuffer, work.viewport);
        // A view that cleared the window's stencil without masking left it for this one to clear, all of it.
        if (std::exchange(d.canvas.stale, false) && !clearStencil) {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glStencilMask(0xff);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(work.viewport.x, work.viewport.y, work.viewport.width, work.viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(work.viewport.x, work.viewport.y, work.viewport.width, work.viewport.height);
    GLbitfield clear = 0;
    if (view.clearColor) {
        auto c = view.background;
        std::array<float, 4> colour{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        // Under a veil the background is what the veil over it would have made of it.
        if (work.veil) {
            for (int i = 0; i < 3; ++i) colour[i] = colour[i] * work.veil->keep + work.veil->veil[i];
            colour[3] = 1 - (1 - colour[3]) * work.veil->keep;
        }
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clearStencil) {
        glStencilMask(0xff);
        glClearStencil(0);
        clear |= GL_STENCIL_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    if (work.batchedIndices.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }

    const Program* plain = work.veil ? &d.veiledPlain : &d.plain;
    const Program* flat = work.veil ? &d.veiledFlat : &d.flat;
    const Program* field = work.veil ? &d.veiledField : &d.field;
    for (const Program* program : {static_cast<const Program*>(&d.cutting), field, flat, plain}) {
        glUseProgram(program->id);
        glUniformMatrix4fv(program->projectionLocation, 1, GL_FALSE, work.projection.data());
        if (work.veil && program != &d.cutting) glUniform1f(program->keepLocation, work.veil->keep);
    }
    const Program* current = plain;
    // Added light is only dimmed by a veil; what covers takes on the veil's colour as it covers.
    int veiledFor = -1;  // the blend mode whose veil the program has, as a number
    glBindVertexArray(d.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, d.vertexBuffer);
    Upload(GL_ARRAY_BUFFER, work.vertices.data(), work.vertices.size() * sizeof(Vertex));
    Upload(GL_ELEMENT_ARRAY_BUFFER, work.batchedIndices.data(), work.batchedIndices.size() * sizeof(std::uint32_t));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // two-sided: mirrored transforms and cameras seen from behind still draw
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    const unsigned targetId = view.target ? view.target->Colour()->Id() : 0;
    if (view.target) view.target->MarkDrawnInto();
    std::set<unsigned>& texturesShown = _drawnFrom[targetId];
    for (const Batch& batch : work.batches) {
        if (batch.indexCount == 0) continue;
        _stats.batches += 1;
        const BatchKey& key = batch.key;
        if (key.scissor.width <= 0 || key.scissor.height <= 0) continue;  // clipped away whole
        texturesShown.insert(key.texture);
        // A scissor over the whole target is none: without one the rasteriser may drop what an opaque draw over a
        // whole tile of pixels hides.
        if (key.scissor == work.whole) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(key.scissor.x, key.scissor.y, key.scissor.width, key.scissor.height);
        }
        glBindTexture(GL_TEXTURE_2D, key.texture);
        const Program* wanted = key.cutoff > 0 ? &d.cutting : key.field ? field : key.flat ? flat : plain;
        if (wanted != current) {
            glUseProgram(wanted->id);
            current = wanted;
            veiledFor = -1;
        }
        if (work.veil && wanted != &d.cutting && veiledFor != static_cast<int>(key.blend)) {
            const float none[3] = {0, 0, 0};
            glUniform3fv(wanted->veilLocation, 1, key.blend == BlendMode::Additive ? none : work.veil->veil.data());
            veiledFor = static_cast<int>(key.blend);
        }
        if (key.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        if (key.blend == BlendMode::Additive) {
            glBlendFunc(GL_ONE, GL_ONE);
        } else {
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (key.cutoff > 0) glUniform1f(d.cutting.cutoffLocation, key.cutoff);
        switch (key.stencil) {
            case Stencil::Off:
                glDisable(GL_STENCIL_TEST);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
            case Stencil::Write:
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0xff);
                glStencilFunc(GL_ALWAYS, key.stencilValue, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                break;
            case Stencil::Inside:
            case Stencil::Outside:
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0);
                glStencilFunc(key.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, key.stencilValue, 0xff);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        _stats.drawCalls += 1;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
    if (throughCanvas) {
        CopyColour(framebuffer, 0, work.viewport);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

}  // namespace kelto

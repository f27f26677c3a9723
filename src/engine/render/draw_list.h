#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace kelto {

class Texture;
struct TextLayout;

enum class BlendMode {
    Alpha,     // premultiplied: colour + (1 - alpha) * behind
    Additive,  // colour + behind, for glows and sparks
};

enum class MaskInteraction {
    None,
    VisibleInsideMask,
    VisibleOutsideMask,
};

/// What every item carries.
struct DrawState {
    Matrix transform;  // from the item's own space to the world
    int sortingLayer = 0;
    int orderInLayer = 0;
    BlendMode blend = BlendMode::Alpha;
    MaskInteraction mask = MaskInteraction::None;
    std::uint8_t maskValue = 1;  // the stencil value that masks of the same group write
    std::optional<Rect> clip;    // world units on the plane z = 0: nothing outside it shows (a scroll area)
};

enum class SpriteDrawMode { Simple, Tiled, Sliced };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct SpriteDraw : DrawState {
    Sprite sprite;
    Color tint;
    bool flipX = false, flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    std::optional<Vec2> size;  // units; the sprite's own size when none. Tiled and sliced sprites fill it.
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;      // 0 to 1
    bool fillFromEnd = false;  // horizontal from the right, vertical from the top, radial anticlockwise
};

/// Coloured or textured triangles: terrain, lines, trails, particles.
struct MeshDraw : DrawState {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Texture> texture;  // plain white when none, or a soft round dot with `dots`
    bool dots = false;                 // quads without a texture of their own are round, as particles are
    bool hatch = false;                // without a texture of its own, a repeating diagonal hatch, as ground has
    Color tint;
    // The mesh's box, when its maker keeps one for a mesh it draws again and again; found from its vertices otherwise.
    std::optional<MeshBox> box;
};

/// Laid-out text; the transform places the layout's rectangle.
struct TextDraw : DrawState {
    std::shared_ptr<const TextLayout> layout;
    Color tint;  // multiplies every run's colour, for fading
};

/// Writes `maskValue` into the stencil wherever the sprite is more opaque than `cutoff`; draws no colour.
struct MaskDraw : DrawState {
    Sprite sprite;
    std::optional<Vec2> size;
    float cutoff = 0.2f;
};

using DrawItem = std::variant<SpriteDraw, MeshDraw, TextDraw, MaskDraw>;

/// What one camera draws in a frame, in any order: drawing sorts it by sorting layer, then order in layer, then the
/// order of submission.
class DrawList {
public:
    void Add(DrawItem item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }
    const DrawItem& operator[](std::size_t index) const { return _items[index]; }
    /// Indices of the items, in drawing order.
    std::vector<std::size_t> Order() const;

private:
    std::vector<DrawItem> _items;
};

/// The state that all the kinds of item share.
const DrawState& StateOf(const DrawItem& item);

}  // namespace kelto

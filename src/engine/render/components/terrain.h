#pragma once
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/components/drawable.h"

namespace kelto {

struct Mesh;
class Collider;

/// How a kind of ground looks: a fill, a band along the surfaces that can be driven on, and an ink outline.
class TerrainStyle : public DataAsset {
public:
    static void Describe(Type<TerrainStyle>& type);

    Color fill = Color::Bytes(0x26, 0x2a, 0x5e);
    Color surface = Color::Bytes(0x43, 0xd1, 0x6b);  // the band along upward faces: grass, ice, sand
    Color surfaceShade = Color::Bytes(0x21, 0x91, 0x50);
    float surfaceWidth = 5;  // units
    Color ink = Color::Bytes(0x14, 0x16, 0x2b);
    float inkWidth = 1.2f;
    /// A face whose outward normal points up at least this much (its y) is a surface.
    float surfaceSlope = 0.35f;
    /// How much lighter than `surface` the thin highlight along its top edge is; 0 draws none.
    float surfaceHighlight = 0;
    /// Whether an ink line runs along the lower edge of the band too, as a pitch's edge is drawn.
    bool surfaceInk = false;
    /// The period of a diagonal hatch across the fill, in units; 0 fills it plain.
    float hatchSize = 0;
    /// The radius the corners of the picture are rounded to, in units; the collider keeps its corners.
    float cornerRadius = 0;
};

/// Ground drawn from the outline that collides, so that the picture and the physics cannot disagree. Given an
/// `outline`, it makes the polygon collider itself; without one it draws the polygon or edge collider on its object.
class Terrain : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<Terrain>& type);
    Terrain();
    ~Terrain() override;

    void Collect(DrawList& list, const Matrix& world) override;
    /// The outline in the object's space, as the collider has it.
    std::vector<Vec2> Outline() const;

private:
    void OnCreate() override;
    void Rebuild(const std::vector<Vec2>& outline, bool closed);

    std::vector<Vec2> outline;
    const TerrainStyle* style = nullptr;
    /// x in the object's space where this ground meets more of the same, as track pieces meet end to end: its
    /// upright faces there are drawn without ink, so the join shows no line.
    std::vector<float> seams;
    std::shared_ptr<const Mesh> _fill, _surface, _ink;
    std::optional<MeshBox> _fillBox, _surfaceBox, _inkBox;  // the boxes of their vertices, found once
    std::vector<Vec2> _builtFrom;
    Vec2 _builtAt;  // where in the world the hatch was laid from
};

}  // namespace kelto

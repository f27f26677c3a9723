#pragma once
#include <array>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class PolygonCollider2D;
class Terrain;

/// The net's quad: its corners in the net's own space, with the texture corners and the two triangles.
struct NetMesh {
    std::array<Vec2, 4> vertices;
    std::array<Vec2, 4> uv{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, 0}};
    std::array<int, 6> triangles{0, 1, 2, 2, 1, 3};
};

/// The volleyball net stretched between four pole points. Every frame its quad and its collider follow the poles,
/// so a moved pole moves the drawn net and what the ball meets together; the drawing is the collider's outline.
class VolleyballNetScript : public Component {
public:
    static void Describe(Type<VolleyballNetScript>& type);
    NetMesh CreateMesh() const;
    const NetMesh& Mesh() const { return _mesh; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Follow();

    Ref<SceneObject> PolePoint1, PolePoint2, PolePoint3, PolePoint4;
    Ref<Terrain> meshFilter;
    std::array<Vec2, 4> points;
    Ref<PolygonCollider2D> polCol;
    NetMesh _mesh;
    bool _activated = false;
};

}  // namespace kelto

/*
 * Keeps a four-cornered net and its collider on four pole objects. OnEnable and then each frame
 * call Follow, which rebuilds the corners with CreateMesh, orders them into an outline and hands
 * that to the collider.
 */
#include "ballgames/goals/volleyball_net.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/components/sorting_layers.h"
#include "engine/render/components/terrain.h"
#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace kelto {

KELTO_COMPONENT(VolleyballNetScript);

void VolleyballNetScript::Describe(Type<VolleyballNetScript>& type) {
    type.Field("PolePoint1", &VolleyballNetScript::PolePoint1, Required)
        .Field("PolePoint2", &VolleyballNetScript::PolePoint2, Required)
        .Field("PolePoint3", &VolleyballNetScript::PolePoint3, Required)
        .Field("PolePoint4", &VolleyballNetScript::PolePoint4, Required);
}

NetMesh VolleyballNetScript::CreateMesh() const {
    NetMesh mesh;
    const Ref<SceneObject>* poles[] = {&PolePoint1, &PolePoint2, &PolePoint3, &PolePoint4};
    // World positions become the net's own coordinates, so a moved or turned net still meets its
    // poles; a missing pole leaves its corner at the initial value.
    for (size_t i = 0; i < 4; ++i)
        if (SceneObject* pole = poles[i]->Get()) mesh.vertices[i] = Owner().InverseTransformPoint(pole->Position()).XY();
    return mesh;
}

void VolleyballNetScript::OnEnable() {
    if (_activated) return;
    _activated = true;
    if (auto* drawn = Get<Terrain>()) {
        meshFilter = *drawn;
        drawn->sortingLayer = {SortingLayers::FromName("Arena").value_or(0)};
        drawn->sortingOrder = 2;
    }
    if (auto* collider = Get<PolygonCollider2D>()) polCol = *collider;
    Follow();
}

void VolleyballNetScript::OnFrame() {
    Follow();
}

void VolleyballNetScript::Follow() {
    // The corners with indices 1 and 2 form the diagonal both triangles share, so the outline must
    // not join them directly or it would cross itself.
    _mesh = CreateMesh();
    // The outline runs 2, 1, 3, 4 round the quad.
    points = {_mesh.vertices[1], _mesh.vertices[0], _mesh.vertices[2], _mesh.vertices[3]};
    if (PolygonCollider2D* collider = polCol.Get()) {
        const std::vector<Vec2> outline(points.begin(), points.end());
        // Poles that stand still leave the points equal, which spares the collider a new shape
        // every frame.
        if (collider->Points() != outline) collider->SetPoints(outline);
    }
}

}  // namespace kelto

/*
 * Turns a mesh that code has built into one tinted draw item per collection, sharing the mesh, not
 * copying it; no mesh or no indices adds nothing.
 */
#include "engine/render/components/mesh_renderer.h"

#include "engine/render/components/draw_codecs.h"

namespace kelto {

KELTO_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("color", &MeshRenderer::color);
}

void MeshRenderer::Collect(DrawList& list, const Matrix& world) {
    if (!mesh || mesh->indices.empty()) return;
    MeshDraw item;
    static_cast<DrawState&>(item) = StateAt(world);
    item.mesh = mesh;
    item.tint = color;
    list.Add(std::move(item));
}

}  // namespace kelto

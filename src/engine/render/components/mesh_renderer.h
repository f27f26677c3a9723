#pragma once
#include <memory>

#include "engine/render/components/drawable.h"
#include "engine/render/mesh.h"

namespace kelto {

/// Draws triangles that code builds and reshapes, in its object's space and one colour.
class MeshRenderer : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<MeshRenderer>& type);
    void Collect(DrawList& list, const Matrix& world) override;

    /// Shared with the draw lists of the frame: reshape it in place between frames.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    Color color;
};

}  // namespace kelto

/*
 * Builds a stack of shaded copies of an object's child sprites when it starts. OnStart first
 * settles the turning speed, then calls MakeLayer once for each grey and, if switched on, once
 * more for a black layer. Each layer is a sibling of the object with its own RotationMovement at
 * that same speed, which keeps the stack turning together.
 */
#include "ui/sprites/sprite_effect_3d.h"

#include <array>

#include "engine/base/log.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/type.h"
#include "ui/layout/named_sorting_layer.h"
#include "ui/motion/rotations.h"

namespace kelto {
namespace {
// Front to back: the 0.9 layer has no offset and order -1, the 0.3 layer is raised by 4 and has
// order -5.
constexpr std::array<float, 5> Greys{0.9f, 0.6f, 0.5f, 0.4f, 0.3f};
constexpr const char* Layer = "Arena";
}  // namespace

KELTO_COMPONENT(SpriteEffect3D);

void SpriteEffect3D::Describe(Type<SpriteEffect3D>& type) {
    type.Field("depthDim", &SpriteEffect3D::depthDim).Field("useGreenInline", &SpriteEffect3D::useGreenInline);
}

void SpriteEffect3D::OnStart() {
    auto* rotation = Get<RotationMovement>();
    if (!rotation) {
        Log::Fault(Owner().Path() + ": SpriteEffect3D needs a RotationMovement beside it");
        return;
    }
    // The copies must turn in step with the prop, so it takes its parent's speed now, before they copy it.
    if (RotateAroundMovement* parent = rotation->ParentMovement()) rotation->SetSpeed(parent->Speed());
    for (int i = 0; i < static_cast<int>(Greys.size()); ++i)
        MakeLayer(-(i + 1), Greys[static_cast<size_t>(i)], static_cast<float>(i), rotation->Speed());
    // Order -6 puts it behind the five grey layers; a grey of 0 makes it black.
    if (useGreenInline) MakeLayer(-6, 0, -1, rotation->Speed());
}

void SpriteEffect3D::MakeLayer(int sortingOrder, float grey, float offset, float speed) {
    const Vec3 raise{0, offset, 0};
    // Hangs on the parent and not on this object, so that the copies don't turn up among the
    // children read for the next layer.
    SceneObject& layer = SceneObject::Create("Layer", Owner().Parent());
    layer.SetPosition(Owner().Position() + raise);
    layer.SetRotation(Owner().Rotation());
    layer.Add<RotationMovement>().SetSpeed(speed);
    const SortingLayer arena = NamedSortingLayer(Layer, Owner());
    // Direct children alone are copied; a sprite on the object itself or deeper down gets no copy.
    for (SceneObject* child : Owner().Children()) {
        auto* renderer = child->Get<SpriteRenderer>();
        if (!renderer) continue;
        // The original moves to the same sorting layer, so that the sorting orders decide what
        // lies in front.
        renderer->sortingLayer = arena;
        SceneObject& copy = SceneObject::Create(child->Name() + " Copy");
        copy.SetPosition(child->Position() + raise);
        copy.SetRotation(layer.Rotation());
        auto& drawn = copy.Add<SpriteRenderer>();
        drawn.sprite = renderer->sprite;
        drawn.color = {grey, grey, grey, 1};
        drawn.sortingLayer = arena;
        drawn.sortingOrder = sortingOrder;
        copy.SetParent(&layer, true);
    }
}

}  // namespace kelto

#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/physics_material2d.h"
#include "engine/scene/component.h"

namespace kelto {

template <class T>
class Type;
class Rigidbody2D;
class ShapeSink;
struct ColliderState;

/// A shape that touches others, on the nearest body at or above its object; with none, it stands still on an
/// implicit static body of its own. Its layer is its object's. Disabling it takes it out of the world, and what it
/// touched hears so at once. Field edits through the setters take effect at once; edits made behind them (content,
/// the driver) and moves of its object reach the world at the next physics step.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    /// A trigger reports overlaps and pushes nothing; it adds no mass.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// Mass per square unit, for bodies that work out their mass.
    float Density() const { return density; }
    void SetDensity(float value);
    /// Where the shape sits in its object's space, in units before the object's scale.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    /// The material shared with other colliders; edits to it reach this one. None means friction 0.4, no bounce.
    PhysicsMaterial2D* SharedMaterial() const;
    void SetSharedMaterial(PhysicsMaterial2D* material);
    /// This collider's own material, copied from the shared one on first use, so that edits stay here.
    PhysicsMaterial2D& Material();

    /// The body that carries this collider, or none when it stands on its own.
    Rigidbody2D* AttachedBody() const;
    /// As of the last physics step and since.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingAny() const;
    bool IsTouchingLayers(uint32_t layerMask) const;
    /// Whether a world point lies inside the shape, rounded corners included.
    bool OverlapPoint(Vec2 worldPoint) const;
    /// The world box around the shape; none while it has no shape in the world.
    std::optional<Rect> Bounds() const;

protected:
    /// Gives the shape, in the object's space (units, before scale); the engine maps it onto the body.
    virtual void MakeShape(ShapeSink& sink) const = 0;
    /// Appends the numbers the shape is made from (its fields, not the offset), which the engine compares every
    /// physics step to notice edits made behind the setters. By default the shape itself, as `MakeShape` gives it;
    /// a type whose shape takes work to make gives its fields instead.
    virtual void AddShapeKey(std::vector<float>& key) const;
    /// Remakes the shape in the world now, after a field of it changed.
    void Reshape();

private:
    friend struct PhysicsAccess;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger = false;
    float density = 1;
    Vec2 offset;
    Ref<PhysicsMaterial2D> sharedMaterial;
    std::unique_ptr<PhysicsMaterial2D> _ownMaterial;
    std::unique_ptr<ColliderState> _physics;
};

/// A disc.
class CircleCollider2D : public Collider {
public:
    using DescribedBase = Collider;
    static void Describe(Type<CircleCollider2D>& type);
    float Radius() const { return radius; }
    void SetRadius(float value) {
        radius = value;
        Reshape();
    }

private:
    void MakeShape(ShapeSink& sink) const override;
    void AddShapeKey(std::vector<float>& key) const override;
    float radius = 0.5f;
};

/// A rectangle, optionally with rounded corners that grow it by `edgeRadius`.
class BoxCollider2D : public Collider {
public:
    using DescribedBase = Collider;
    static void Describe(Type<BoxCollider2D>& type);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) {
        size = value;
        Reshape();
    }
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value) {
        edgeRadius = value;
        Reshape();
    }

private:
    void MakeShape(ShapeSink& sink) const override;
    void AddShapeKey(std::vector<float>& key) const override;
    Vec2 size{1, 1};
    float edgeRadius = 0;
};

/// Any simple outline, concave ones too, and of any number of points: the engine cuts it into convex cells.
class PolygonCollider2D : public Collider {
public:
    using DescribedBase = Collider;
    static void Describe(Type<PolygonCollider2D>& type);
    PolygonCollider2D();
    ~PolygonCollider2D() override;
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) {
        points = std::move(value);
        Reshape();
    }

private:
    void MakeShape(ShapeSink& sink) const override;
    void AddShapeKey(std::vector<float>& key) const override;
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The cells of the outline they were cut from; cutting is slow next to a step.
    mutable std::vector<Vec2> _cutFrom;
    mutable std::vector<std::vector<Vec2>> _cells;
};

/// A line through points, solid from both sides: ground, walls, rails.
class EdgeCollider2D : public Collider {
public:
    using DescribedBase = Collider;
    static void Describe(Type<EdgeCollider2D>& type);
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) {
        points = std::move(value);
        Reshape();
    }
    float EdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value) {
        edgeRadius = value;
        Reshape();
    }

private:
    void MakeShape(ShapeSink& sink) const override;
    void AddShapeKey(std::vector<float>& key) const override;
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius = 0;
};

}  // namespace kelto

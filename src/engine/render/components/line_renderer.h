#pragma once
#include <vector>

#include "engine/render/components/drawable.h"

namespace kelto {

/// A line of a width through points, with round joins and ends.
class LineRenderer : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<LineRenderer>& type);
    void Collect(DrawList& list, const Matrix& world) override;

    std::vector<Vec2> points;  // units, in the object's space unless `useWorldSpace`
    float width = 1;
    Color color;
    bool loop = false;  // joins the last point to the first
    bool useWorldSpace = false;
};

/// A fading strip left behind a moving object, in world space.
class TrailRenderer : public Drawable {
public:
    using DescribedBase = Drawable;
    static void Describe(Type<TrailRenderer>& type);
    void Collect(DrawList& list, const Matrix& world) override;
    /// Forgets the trail so far, as after a teleport.
    void Clear();
    int PointCount() const { return static_cast<int>(_points.size()); }

    float time = 1;  // game seconds that a point of the trail lasts
    float startWidth = 1, endWidth = 0;
    Curve widthCurve;  // scales the width over a point's age, 0 new to 1 gone
    Color startColor, endColor = colors::White.WithAlpha(0);
    float minVertexDistance = 0.5f;  // units the object moves before the trail takes a new point
    bool emitting = true;

private:
    struct Point {
        Vec2 position;
        double born;  // game seconds
    };
    void OnLateFrame() override;
    std::vector<Point> _points;  // oldest first
};

}  // namespace kelto

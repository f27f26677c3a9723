#pragma once
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class LineRenderer;
class MeshRenderer;
struct Mesh;

/// A water surface that hangs in front of the camera: a strip of thin quads whose tops follow a travelling sine
/// wave, with a line along the crest. Everything it makes hangs under the main camera, so the water stays put on
/// screen.
class WaveScript : public Component {
public:
    static void Describe(Type<WaveScript>& type);

    /// Builds the strip from `pos` (in the camera's space), `length` units long.
    void DrawWater(Vec3 pos, int length, int height);
    void DrawLine();
    /// One segment between crest points `a` and `b`, `width` wide, at `position` under the camera.
    void DrawTexture(Vec3 position, int width, int a, int b, int id);
    /// Reshapes segment `idx` to the crest as it stands.
    void ReDrawWater(Vec3 position, int idx);
    /// One unit quad named "Wave", for a still patch of water.
    SceneObject& DrawTexture();
    /// A quad through four corners: the two right ones first (top, bottom), then the left ones.
    static Mesh CreateMesh(const std::array<Vec3, 4>& corners);
    static Mesh CreateMesh();
    static float WaveFunction(float x, float n) { return std::sin(x) * n; }
    Routine AnimateWave();
    /// The quads follow the line's points instead; nothing starts it.
    Routine AnimateWave2();

    const std::vector<float>& Heights() const { return heights; }
    const std::vector<Ref<MeshRenderer>>& Filters() const { return filters; }
    int Step() const { return step; }
    int Points() const { return points; }
    int ResolutionInEffect() const { return resolution; }
    float Scale() const { return scale; }
    LineRenderer* Line() const { return _line.Get(); }

    float Amplifier = 20;
    int MinHeight = 100;  // units from the strip's base to the crest's mean
    float WaveScaleFactor = 8;  // the strip spans this many times pi radians
    int Resolution = 200;       // crest points
    bool Animate = false;
    int WaveMovementSpeed = 1;  // crest points a second
    Color Water{0.18f, 0.55f, 1, 0.7f};
    Color LineMaterial{0.55f, 0.77f, 1, 1};

private:
    void OnStart() override;
    void OnFrame() override;
    SceneObject* CameraObject() const;

    float _scaleFactor = 0;
    std::vector<float> heights;
    std::vector<Ref<MeshRenderer>> filters;
    int resolution = 200;
    int step = 0;
    int points = 0;
    float scale = 3.14159265f;
    Vec3 zeroPosition;
    float offset = 0;  // crest points travelled
    std::vector<Vec3> linePositions;
    Ref<LineRenderer> _line;
};

}  // namespace kelto

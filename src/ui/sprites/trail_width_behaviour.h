#pragma once
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace kelto {

class Rigidbody2D;
class TrailRenderer;

/// Widens a moving body's trail with the angle between its flight and a line: narrow along the line, widest across.
class TrailWidthBehaviour2 : public Component {
public:
    static void Describe(Type<TrailWidthBehaviour2>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine FollowTuning();

    static constexpr float SlowestSpeed = 20;  // units a second below which the trail is narrowest
    float MinWidth = 5, MaxWidth = 25;         // units
    Vec2 DirectionToCompaire{1, 0};            // misspelt in content, so it stays
    float MaxWidthBy90 = 25.f / 90;            // units a degree
    float _tunedMaxWidth = 25;
    Ref<TrailRenderer> _trail;
    Ref<Rigidbody2D> _body;
};

}  // namespace kelto

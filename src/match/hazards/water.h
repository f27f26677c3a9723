#pragma once
#include <memory>

#include "engine/scene/component.h"

namespace kelto {

class Template;
namespace Utils {
class DynamicGameObjectPool;
}

/// A liquid volume (water, acid, pumpkin juice or lava, as the arena says): what falls in splashes by its momentum,
/// turns stiffly and is slowed every step while inside. The liquid kills no one; a driver's head on the layer
/// "Water" ends that driver's round.
class Water : public Component {
public:
    static void Describe(Type<Water>& type);
    Water();
    ~Water() override;

    /// A splash's size for a body of `mass` at `speed`, within the volume's bounds.
    float SplashIntensity(float speed, float mass) const;
    const Template* SelectedSplash() const { return _selectedParticleSystem; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine Splash(Vec3 at, float intensity);

    const Template* splashParticleSystemWater = nullptr;
    const Template* splashParticleSystemAcid = nullptr;
    const Template* splashParticleSystemPumpkinjuice = nullptr;
    const Template* splashParticleSystemLava = nullptr;
    float maxSplashIntensity = 2;
    float minSplashIntensity = 0.4f;
    float velocityFactor = 0.9f;  // of the velocity kept each physics step inside
    float angularDragInWater = 10;
    float defaultAngularDrag = 0.05f;
    std::unique_ptr<Utils::DynamicGameObjectPool> _splashPool;
    const Template* _selectedParticleSystem = nullptr;
    int _floatingVehicleLayer = -1;
};

}  // namespace kelto

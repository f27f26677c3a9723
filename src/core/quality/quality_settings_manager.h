#pragma once
#include "core/utilities/singleton_base.h"

namespace kelto {

/// Tells weak devices apart by the frame rate a menu reaches, so that scenes can leave out costly effects.
class QualitySettingsManager : public SingletonBase<QualitySettingsManager> {
public:
    static void Describe(Type<QualitySettingsManager>& type);

    static constexpr float LowPowerFramesPerSecond = 30;

    /// Starts a test unless one runs, and acts on the last one's result: a slow device early in the onboarding
    /// records no replays.
    void DetermineDevicePower();
    /// Measures the frame rate for `testTime` game seconds; one test at a time, and asking for a second is a fault.
    void RunFrameRateTest();
    /// 0 for a low-powered device, else 1.
    int GetQualityLevel() const { return isLowPowered ? 0 : 1; }
    bool IsLowPowered() const { return isLowPowered; }
    bool TestIsRunning() const { return _testIsRunning; }
    /// One step up or down the engine's drawing quality, logged; for a tester.
    void UpgradeQuality();
    void DowngradeQuality();

private:
    void OnAwake() override;
    Routine FrameRateTest();

    float measureInterval = 0.5f;  // real seconds a frame-rate sample covers
    float testTime = 5;            // game seconds a test runs
    bool _testIsRunning = false;
    bool isLowPowered = false;
};

}  // namespace kelto

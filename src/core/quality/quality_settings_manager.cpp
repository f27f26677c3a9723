#include "core/game_phase.h"
#include "core/quality/quality_settings_manager.h"

#include <numeric>
#include <string>
#include <vector>

#include "core/game/game_manager.h"
#include "core/game/player_settings.h"
#include "engine/base/log.h"
#include "engine/platform/stored_settings.h"
#include "engine/render/quality_level.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "save/player_data_object.h"

namespace kelto {

KELTO_COMPONENT(QualitySettingsManager);

void QualitySettingsManager::Describe(Type<QualitySettingsManager>& type) {
    type.Field("measureInterval", &QualitySettingsManager::measureInterval)
        .Field("testTime", &QualitySettingsManager::testTime);
}

namespace {
// Onboarding phases up to this one turn replays off on a slow device.
constexpr int EarlyOnboardingPhase = GamePhase::TreeSeen;
}  // namespace

void QualitySettingsManager::OnAwake() {
    if (measureInterval <= 0) measureInterval = 0.5f;
}

void QualitySettingsManager::DetermineDevicePower() {
    // The hub asks on every entry; coming back to it within a test's length finds the last one still measuring,
    // and that one serves this entry too.
    if (!_testIsRunning) RunFrameRateTest();
    // The test just started cannot have ended: this is the previous test's verdict.
    GameManager* game = GameManager::Instance();
    if (isLowPowered && game && game->HasProfile() && game->PlayerData().gamePhase <= EarlyOnboardingPhase) {
        PlayerSettings().SetInt("EveryplayEnabled", 0);
        PlayerSettings().Save();
    }
}

void QualitySettingsManager::RunFrameRateTest() {
    if (_testIsRunning) {
        // Callers ask only while none runs, so a second one is a fault of the caller.
        Log::Fault("ERROR! Framerate test already running!");
        return;
    }
    Start(FrameRateTest());
}

Routine QualitySettingsManager::FrameRateTest() {
    _testIsRunning = true;
    Log::Info("Testing Frames...");
    int frames = 0;
    double accumulated = 0;
    std::vector<int> records;
    float left = testTime;
    double previous = Time::RealNow();
    while (left > 0) {
        co_await EndOfFrame();
        ++frames;
        accumulated += Time::RealNow() - previous;
        previous = Time::RealNow();
        if (accumulated >= measureInterval) {
            records.push_back(static_cast<int>(frames / accumulated));
            frames = 0;
            accumulated = 0;
        }
        left -= Time::Delta();
    }
    _testIsRunning = false;
    // With no sample the device counts as able.
    const double average =
        records.empty() ? 0
                        : std::accumulate(records.begin(), records.end(), 0.0) / static_cast<double>(records.size());
    isLowPowered = !records.empty() && average < LowPowerFramesPerSecond;
    Log::Info(std::string("IsLowPowerDevice: ") + (isLowPowered ? "True" : "False"));
}

void QualitySettingsManager::UpgradeQuality() {
    Log::Info("Upgrading Quality...");
    QualityLevel::Increase();
    Log::Info("Quality level: " + std::to_string(QualityLevel::Current()));
}

void QualitySettingsManager::DowngradeQuality() {
    Log::Info("Downgrading Quality...");
    QualityLevel::Decrease();
    Log::Info("Quality level: " + std::to_string(QualityLevel::Current()));
}

}  // namespace kelto

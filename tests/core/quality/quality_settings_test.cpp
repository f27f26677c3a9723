/*
 * Checks how a device is sized up: a timed frame-rate test that marks it as low powered, a drawing
 * quality that steps within its range, and a year or system version worked out from hardware
 * numbers and text. The frame-rate test runs on simulated frames, so its result depends on the
 * frame length passed in, not on the machine.
 */
#include <gtest/gtest.h>

#include "core/quality/android_year_class.h"
#include "core/quality/ios_specific.h"
#include "core/quality/quality_settings_manager.h"
#include "engine/base/log.h"
#include "engine/render/quality_level.h"
#include "engine/scene/world.h"
#include "support/game_boot.h"

namespace kelto {
namespace {

TEST(QualitySettings, ADeviceBelowThirtyFramesASecondIsLowPoweredAfterItsTest) {
    for (auto [framesPerSecond, low] : {std::pair{25.f, true}, {60.f, false}}) {
        testing::GameBoot boot;
        boot.ToMenu();
        QualitySettingsManager& quality = *QualitySettingsManager::Instance();
        quality.RunFrameRateTest();
        quality.RunFrameRateTest();  // refused while the first runs
        // Taking the faults also empties the log, so the next check sees only what
        // DetermineDevicePower adds.
        EXPECT_EQ(Log::TakeFaults().size(), 1u);
        quality.DetermineDevicePower();  // served by the test that runs
        EXPECT_TRUE(Log::TakeFaults().empty());
        EXPECT_TRUE(quality.TestIsRunning());
        // At most six simulated seconds: 150 frames at 25 a second, 360 at 60. The bound turns a
        // test that never ends into a failed check instead of a hang.
        for (int i = 0; i < 6 * framesPerSecond && quality.TestIsRunning(); ++i) World::Frame(1 / framesPerSecond);
        EXPECT_FALSE(quality.TestIsRunning());
        EXPECT_EQ(quality.IsLowPowered(), low) << framesPerSecond;
        EXPECT_EQ(quality.GetQualityLevel(), low ? 0 : 1);
    }
}

TEST(QualitySettings, TheDrawingQualityStepsUpAndDownAndStaysWithinItsRange) {
    testing::GameBoot boot;
    boot.ToMenu();
    QualitySettingsManager& quality = *QualitySettingsManager::Instance();
    QualityLevel::Set(QualityLevel::Highest);
    quality.UpgradeQuality();
    EXPECT_EQ(QualityLevel::Current(), QualityLevel::Highest);
    quality.DowngradeQuality();
    quality.DowngradeQuality();
    EXPECT_EQ(QualityLevel::Current(), QualityLevel::Highest - 2);
    // More steps than are left: the surplus is not remembered, so a single upgrade afterwards
    // reaches 1.
    for (int i = 0; i < 10; ++i) quality.DowngradeQuality();
    EXPECT_EQ(QualityLevel::Current(), 0);
    quality.UpgradeQuality();
    EXPECT_EQ(QualityLevel::Current(), 1);
}

TEST(AndroidYearClass, TheYearIsTheMiddleOfWhatTheHardwareTells) {
    struct Case {
        int cores, megahertz;
        long long megabytes;
        int year;
    };
    // Zeros do not spoil the answer: {0, 600, 0} has only its clock speed to go by and still gives
    // 2009.
    for (const Case c :
         {Case{8, 2400, 3000, 2014}, {4, 1500, 0, 2012}, {2, 0, 1024, 2011}, {0, 600, 0, 2009}, {1, 2100, 0, 2011}}) {
        EXPECT_EQ(AndroidYearClass::CategorizeByYear(c.cores, c.megahertz, c.megabytes), c.year)
            << c.cores << " cores, " << c.megahertz << " MHz, " << c.megabytes << " MB";
    }
}

}  // namespace
}  // namespace kelto

namespace kelto {
namespace {

// Pieces end at blanks and dots: "OS 12b.4" gives OS, 12b and 4, and 12b is passed over for its
// letter, so the answer is 4. Without a piece of digits the answer is -1.
TEST(IosSpecific, TheVersionIsTheFirstPieceOfDigitsOnly) {
    for (auto [text, version] :
         {std::pair{"iPhone OS 12.4.1", 12}, {"iOS.12.4", 12}, {"OS 12b.4", 4}, {"no version", -1}, {"", -1}})
        EXPECT_EQ(IosSpecific::GetIosVersion(text), version) << text;
}

}  // namespace
}  // namespace kelto

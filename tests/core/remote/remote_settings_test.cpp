/*
 * Covers values from the remote settings file, the test group a profile is put in, and the
 * Halloween window. The fixture points the data folder at a temporary one and then sets up the
 * event bus, so that a test can place its own file and listen for the update. The date test needs
 * neither and replaces the clock instead.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/events/nb_kelto_event_manager.h"
#include "core/remote/ab_test_manager.h"
#include "core/remote/event_dates.h"
#include "core/remote/nobrecht_remote_settings_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/remote_settings.h"
#include "engine/scene/world.h"
#include "support/temporary_folder.h"
#include "support/test_profile.h"

namespace kelto {
namespace {

struct Remote : ::testing::Test {
    testing::TemporaryFolder data;
    Remote() {
        Paths::SetDataFolder(data.Path());
        SceneObject::Create("Bus").Add<NBKeltoEventManager>();
    }
};

TEST_F(Remote, ValuesThatArriveBeforeInitAreAnnouncedOnceByInit) {
    // Written and closed before the manager is made, so the values are there ahead of its Init.
    std::ofstream(data / RemoteSettings::FileName) << R"({"AB_Skippable_Intersitital": false, "TestVariable": "x"})";
    int announced = 0;
    auto counter =
        NBKeltoEventManager::AddObserver([] { return std::string("count"); }, [&](const NBEvent&) { ++announced; },
                                         NBOrvaneEvents::RemoteSettingsUpdated);
    auto& manager = SceneObject::Create("Remote").Add<NobrechtRemoteSettingsManager>();
    EXPECT_TRUE(manager.Updated());
    // The values are in, but observers hear of them only through Init, and the later frame adds no
    // second call.
    EXPECT_EQ(announced, 0);
    manager.Start(manager.Init());
    EXPECT_EQ(announced, 1);
    World::Frame(1.f / 60);
    EXPECT_EQ(announced, 1);
    // The default passed is true, so false can only come from the file; a key the file lacks gives
    // the default.
    EXPECT_FALSE(NobrechtRemoteSettingsManager::GetBool("AB_Skippable_Intersitital", true));
    EXPECT_TRUE(NobrechtRemoteSettingsManager::GetBool("Missing", true));
    EXPECT_EQ(NobrechtRemoteSettingsManager::GetString("ThemeName", "default"), "default");
}

TEST_F(Remote, ANewPlayerIsInTheControlGroupAndAFlagOfAnOlderProfileDecidesTheGroup) {
    struct Case {
        bool firstRun;
        const char* flag;
        TestGroup group;
    };
    // A first run ends in C even with show_new_ftue set, and that flag is cleared. In an older
    // profile the same flag means A, and interstitials_after_FTUE means B.
    for (const Case& c : {Case{true, "show_new_ftue", TestGroup::C}, Case{false, "show_new_ftue", TestGroup::A},
                          Case{false, "interstitials_after_FTUE", TestGroup::B}, Case{false, "", TestGroup::C}}) {
        testing::TestProfile profile;
        profile.firstRun = c.firstRun;
        if (*c.flag) profile.flags[c.flag] = true;
        auto& manager = SceneObject::Create("AB").Add<ABTestManager>();
        manager.SetABTest();
        EXPECT_EQ(profile.testGroup, c.group) << c.firstRun << c.flag;
        if (c.firstRun) {
            EXPECT_EQ(profile.GetString("ABTestGroup"), "control");
            EXPECT_FALSE(profile.GetFlag("show_new_ftue"));
        }
        // Destroyed at once, so this manager is gone before its profile and before the next case
        // makes another.
        SceneObject::DestroyImmediately(manager.Owner());
    }
}

// Both ends belong to the window: midnight at the start of the 31st is inside, one second later is
// not.
TEST(EventDates, TheHalloweenWindowOpensOnThe28thAndClosesAtTheFirstInstantOfThe31st) {
    struct Case {
        const char* now;
        bool halloween;
    };
    // The cases run forward in time, because a window that has passed moves on and stays there.
    for (const Case& c :
         {Case{"2026-10-27T23:59:59", false}, Case{"2026-10-28T00:00:00", true}, Case{"2026-10-30T23:59:00", true},
          Case{"2026-10-31T00:00:00", true}, Case{"2026-10-31T00:00:01", false}}) {
        Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime(c.now)));
        EXPECT_EQ(EventDates::IsHalloween(), c.halloween) << c.now;
    }
    // Past the window it moves on to the next year, and never back.
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-11-01T00:00:00")));
    EXPECT_EQ(EventDates::HalloweenStartsOn(), *ParseDateTime("2027-10-28T00:00:00"));
    Clock::Use(std::make_unique<SimulatedClock>(*ParseDateTime("2026-10-29T00:00:00")));
    // 29 October 2026 lay inside the earlier window, but the start now stands at 2027, so setting
    // the clock back gives false. This check has to come after the move.
    EXPECT_FALSE(EventDates::IsHalloween());
}

}  // namespace
}  // namespace kelto

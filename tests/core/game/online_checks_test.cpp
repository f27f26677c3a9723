/*
 * Runs the start-up checks that need the network, the country lookup and the store version,
 * against a local HTTP server. The service addresses are RemoteSettings overrides and must be set
 * before ToMenu, as the requests go out from there. Replies arrive while frames run, so the tests
 * wait with RunUntil and then look at the game, the stored settings or the dialogs. Counting the
 * server's requests shows what was asked.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "core/game/dialog_queue.h"
#include "core/game/game_manager.h"
#include "core/game/get_geo_location.h"
#include "core/game/get_store_version.h"
#include "core/game/player_settings.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/time.h"
#include "support/game_boot.h"
#include "support/loopback_http_server.h"

namespace kelto {
namespace {

using testing::HttpReply;

TEST(CountryLookup, TakesOnlyATwoLetterCodeAndAsksTheOtherServiceWhenTheFirstFails) {
    struct Case {
        const char* first;   // the first service's reply; status 500 when empty
        const char* second;  // the second's
        const char* stored;  // what ends in the settings
    };
    std::set<int> orders;
    // In turn: a good first reply, one without a code, one that is not JSON, two replies whose
    // codes are not two letters, and two failures. The result must not depend on which service is
    // asked first.
    for (const Case c : {Case{R"({"country": {"code": "DE"}})", "", "DE"},
                         {R"({"country": {}})", R"({"country_code": "FI"})", "FI"},
                         {"not json", R"({"country_code": "FI"})", "FI"},
                         {R"({"country": {"code": "DE; x"}})", R"({"country_code": "Finland"})", ""},
                         {"", "", ""}}) {
        // The service asked first is drawn at random: seeds that draw each of them.
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::string(c.first) + " / " + c.second + ", seed " + std::to_string(seed));
            std::atomic<int> firstAsked{0};  // 1: the first service, 2: the second
            testing::LoopbackHttpServer server([&](std::string_view path) {
                // The exchange succeeds only while the value is still 0, so the second request
                // cannot overwrite the first. A failed exchange writes into this variable, hence a
                // new one for each request.
                int none = 0;
                firstAsked.compare_exchange_strong(none, path == "/first" ? 1 : 2);
                const char* body = path == "/first" ? c.first : c.second;
                return *body ? HttpReply{200, body} : HttpReply{500, "down"};
            });
            RemoteSettings::OverrideString(GetGeoLocationNekudo::UrlSetting, server.Url("/first"));
            RemoteSettings::OverrideString(GetGeoLocationPetabyet::UrlSetting, server.Url("/second"));
            testing::GameBoot boot;
            // Seeded between setting up the boot and running it, because the draw of the first
            // service happens on the way to the menu.
            Random::Seed(seed);
            GameManager& game = boot.ToMenu();
            // Ends once a country is known or both services were asked. The server may count a
            // request before the game has handled its reply, so a little more time runs
            // afterwards.
            boot.RunUntil([&] { return !game.countryCode.empty() || server.Requests() == 2; });
            boot.RunUntil([] { return false; }, 0.1);
            EXPECT_EQ(game.countryCode, c.stored);
            EXPECT_EQ(PlayerSettings().GetString("countryCode"), c.stored);
            // A stored code would make a later boot skip the lookup.
            PlayerSettings().DeleteKey("countryCode");
            orders.insert(firstAsked.load());
        }
    }
    // Shows that the seeds did cover both orders; otherwise the cases would have tested just one
    // of them.
    EXPECT_EQ(orders, (std::set<int>{1, 2}));
}

TEST(CountryLookup, AStoredCountryIsUsedWithoutAsking) {
    testing::LoopbackHttpServer server([](std::string_view) { return HttpReply{200, R"({"country_code": "FI"})"}; });
    // Both services point to the same server, so a request to either would be counted.
    RemoteSettings::OverrideString(GetGeoLocationNekudo::UrlSetting, server.Url("/"));
    RemoteSettings::OverrideString(GetGeoLocationPetabyet::UrlSetting, server.Url("/"));
    testing::GameBoot boot;
    PlayerSettings().SetString("countryCode", "SE");
    GameManager& game = boot.ToMenu();
    // Leaves time for an unwanted request to arrive before the count is checked.
    boot.RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(game.countryCode, "SE");
    EXPECT_EQ(server.Requests(), 0);
}

TEST(ConsentRegion, HoldsTheListedCodesExactlyAndAnUnknownCountry) {
    testing::GameBoot boot;
    // Matching is by exact case, so "fi" is outside. An empty code, which means the country is
    // unknown, counts as inside.
    for (auto [code, inside] :
         {std::pair{"FI", true}, {"GB", true}, {"XK", true}, {"US", false}, {"fi", false}, {"", true}}) {
        PlayerSettings().SetString("countryCode", code);
        EXPECT_EQ(GameManager::IsUserEUCitizen(), inside) << code;
    }
}

/// Keeps the update dialogs asked for.
struct UpdateDialogs : DialogQueue {
    // Takes the place of the current queue while it lives and leaves none set afterwards.
    UpdateDialogs() { SetCurrent(this); }
    ~UpdateDialogs() override { SetCurrent(nullptr); }
    std::vector<std::string> shown;
    void UpdateAvailable(const std::string& text) override { shown.push_back(text); }
    void Notice(NoticeLook, const std::string&, const std::string&, std::function<void()>) override {}
    void CharacterPurchased(int) override {}
    void LevelPurchased(int) override {}
    void MaximumTicketsPurchased(int) override {}
    void SkinGained(const std::string&, const std::string&, const std::string&) override {}
    void UpgradePointGained(int, int) override {}
};

TEST(StoreCheck, OffersAnUpdateOnlyForANewerValidVersionOnThePage) {
    struct Case {
        const char* page;
        bool update;
    };
    // The running version is 2.19.0, so 2.20 is offered, the same version is not, and text that is
    // no version is ignored.
    for (const Case c : {Case{R"(<span itemprop="softwareVersion"> 2.20 </span>)", true},
                         {R"(<div "softwareVersion">2.19.0<)", false},
                         {R"("softwareVersion">Varies with device<)", false},
                         {"no version here", false}}) {
        SCOPED_TRACE(c.page);
        testing::LoopbackHttpServer server([&](std::string_view) { return HttpReply{200, c.page}; });
        RemoteSettings::OverrideString(GetStoreVersion::UrlSetting, server.Url("/store"));
        testing::GameBoot boot;
        UpdateDialogs dialogs;
        GameManager& game = boot.ToMenu();
        int framesAfter = 0;
        // Stops at the first dialog. If a store version arrives without one, a few more frames run
        // before concluding that none will come.
        boot.RunUntil([&] {
            return !dialogs.shown.empty() || (!game.vkStoreInfo.currentStoreVersion.empty() && ++framesAfter > 5);
        });
        const bool update = !dialogs.shown.empty();
        if (update) {
            EXPECT_EQ(dialogs.shown[0], "2.19.0 \u2192 2.20");
        }
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_EQ(update, c.update);
    }
    // The spaces around the version are stripped, and a page without the marker gives no value
    // rather than an empty string.
    EXPECT_EQ(GetStoreVersion::VersionOnPage(R"("softwareVersion">  2.21.1 <)"), "2.21.1");
    EXPECT_EQ(GetStoreVersion::VersionOnPage("nothing"), std::nullopt);
}

}  // namespace
}  // namespace kelto

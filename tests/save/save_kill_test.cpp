// The game may be killed at any moment, also in the middle of writing its save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include "save/car_catalogue_view.h"
#include "save/korvo_binary_formatter.h"
#include "save/save_files.h"
#include "save/save_life_cycle.h"
#include "support/late_game_profile.h"

namespace kelto {
namespace {

class NoCars : public CarCatalogueView {
public:
    int CarCount() const override { return 14; }
    std::string LocalizationKey(int) const override { return {}; }
    MaxLevels MaxLevelsOf(int) const override { return {}; }
};

// Saves a growing profile over and over until it is killed; says when the first save is on disk.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int ready) {
    NoCars cars;
    SaveLifeCycle save(folder, {&cars, [] { return 0.0; }, [](int, int) { return 1; }});
    save.PlayerData = testing::LateGameProfile();
    for (int32_t round = 0;; ++round) {
        save.PlayerData.tickets = round;
        // Every few rounds the profile grows or shrinks, so old and new files differ in length.
        save.PlayerData.seenCars->resize(static_cast<std::size_t>(round % 7) * 300, round);
        save.SaveGame();
        save.SaveGameNow();
        if (round == 0) {
            char byte = 1;
            if (::write(ready, &byte, 1) != 1) ::_exit(2);
        }
    }
}

TEST(SaveKill, KillingTheGameWhileItSavesAlwaysLeavesAReadableSave) {
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / ("kelto-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::mt19937 random(77);
    int32_t lastTickets = -1;
    for (int kill = 0; kill < 200; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveUntilKilled(folder, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipeEnds[0], &byte, 1), 1);
        ::close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        auto bytes = SaveFiles(folder).Read("gamedatau");
        ASSERT_TRUE(bytes) << "kill " << kill;
        auto read =
            KorvoBinaryFormatter().Deserialize({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
        ASSERT_TRUE(read.value) << "kill " << kill << ": " << read.error;
        EXPECT_FALSE(read.collectionsCut);
        lastTickets = read.value->tickets;
    }
    EXPECT_GE(lastTickets, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kelto

/*
 * Keeps every value the core code asks for in plain public members, so a test sets them before a
 * call and reads them after it, with no save file involved. Constructing the object makes it the
 * current service and destroying it sets the current service to null, so it has to outlive the
 * calls that rely on it. Storing a flag or a string raises the same counter as an explicit save,
 * while the other setters only keep their value.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/game/game_services.h"

namespace kelto::testing {

/// The profile and match that the core services see in a test, held in memory; installed while it lives.
class TestProfile : public GameServices {
public:
    // With two of these alive the later one wins, and the first to be destroyed leaves null in
    // place for both.
    TestProfile() { SetCurrent(this); }
    ~TestProfile() override { SetCurrent(nullptr); }

    bool GetFlag(std::string_view key) const override {
        auto found = flags.find(std::string(key));
        // A key that was never set reads as false, and looking it up with find keeps a read from
        // adding an entry.
        return found != flags.end() && found->second;
    }
    void SetFlag(std::string_view key, bool value) override {
        flags[std::string(key)] = value;
        ++saves;
    }
    std::optional<std::string> GetString(std::string_view key) const override {
        auto found = strings.find(std::string(key));
        // A key never stored gives nullopt, which stays distinct from a stored empty string.
        if (found == strings.end()) return std::nullopt;
        return found->second;
    }
    void SetString(std::string_view key, std::string_view value) override {
        strings[std::string(key)] = value;
        ++saves;
    }
    void SaveGame() override { ++saves; }
    bool FirstRun() const override { return firstRun; }
    bool FirstTimeFlowDone() const override { return firstTimeFlowDone; }
    void SetTestGroup(TestGroup group) override { testGroup = group; }
    void SetLoadingSocial(bool loading) override { loadingSocial = loading; }
    bool IsOnline() const override { return online; }
    int CurrentLanguage() const override { return language; }
    void SetCurrentLanguage(int value) override { language = value; }
    DateTicks NetworkDateTimeReference() const override { return networkReference; }
    int64_t ProcessorTimeReference() const override { return uptimeReference; }
    void SetTimeReference(DateTicks network, int64_t uptime) override {
        networkReference = network;
        uptimeReference = uptime;
    }
    GameMode MatchGameMode() const override { return gameMode; }
    bool MatchDemoMode() const override { return demoMode; }
    int CurrentSeasonRoundsWon() const override { return seasonRoundsWon; }
    bool AnyBoosterActive() const override { return boosterActive; }

    std::map<std::string, bool> flags;
    std::map<std::string, std::string> strings;
    int saves = 0;
    bool firstRun = false, firstTimeFlowDone = true;
    TestGroup testGroup = TestGroup::ALL;
    bool loadingSocial = false, online = false;
    int language = -1;
    DateTicks networkReference = 0;
    int64_t uptimeReference = 0;
    GameMode gameMode = GameMode::Football;
    bool demoMode = false;
    int seasonRoundsWon = 0;
    bool boosterActive = false;
};

}  // namespace kelto::testing

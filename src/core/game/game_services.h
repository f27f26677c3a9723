#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_mode.h"
#include "core/utilities/installed.h"
#include "engine/platform/clock.h"

namespace kelto {

/// The A/B group of the first-time-experience experiment.
enum class TestGroup { ALL = 0, A = 1, B = 2, C = 3 };

/// What the core services ask of the game manager and the player's profile: the generic profile variables, the
/// profile fields that the clock and the language keep, and the match that is set up. The game manager provides
/// it; while none is set, every service plays on without a profile (nothing is remembered between runs).
class GameServices : public Installed<GameServices> {
public:
    virtual ~GameServices() = default;

    // Generic profile variables: an absent key reads as false or none; every set requests a save.
    virtual bool GetFlag(std::string_view key) const = 0;
    virtual void SetFlag(std::string_view key, bool value) = 0;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// Asks for the profile to be written soon.
    virtual void SaveGame() = 0;

    /// This run had to make a new profile.
    virtual bool FirstRun() const = 0;
    virtual bool FirstTimeFlowDone() const = 0;
    virtual void SetTestGroup(TestGroup group) = 0;
    /// Set at start-up; the achievements wait for it.
    virtual void SetLoadingSocial(bool loading) = 0;
    /// Whether a trusted time is known, as the game manager copies it each frame.
    virtual bool IsOnline() const = 0;

    /// The language the player chose, a `LocalizationManager::Languages` value, or -1 to follow the device.
    virtual int CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(int language) = 0;
    /// The last trusted time derived (local, in ticks) and the uptime in milliseconds at which it was.
    virtual DateTicks NetworkDateTimeReference() const = 0;
    virtual int64_t ProcessorTimeReference() const = 0;
    virtual void SetTimeReference(DateTicks networkTime, int64_t uptimeMs) = 0;

    /// The match set up for next: its game mode (3 to 7 are the football family) and whether it is the background
    /// match behind the menus.
    virtual GameMode MatchGameMode() const = 0;
    virtual bool MatchDemoMode() const = 0;

    /// What the statistics and the boosters answer, through the game manager, for the commercial-break test.
    virtual int CurrentSeasonRoundsWon() const = 0;
    virtual bool AnyBoosterActive() const = 0;
};

}  // namespace kelto

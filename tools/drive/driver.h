#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "script.h"
#include "startup/match_playout.h"

namespace kelto {
class Application;
}

namespace kelto::drive {

/// Runs script commands against a booted game, frame by frame on its clock.
class Driver {
public:
    Driver(Application& application, uint64_t seed, bool realTime);

    /// Runs one command; an error message when it failed, none when it held.
    std::optional<std::string> Run(const Command& command);

private:
    /// Runs frames for that much game-clock time; fails on the first fault logged.
    std::optional<std::string> RunFor(double seconds);
    std::optional<std::string> Frame();
    std::optional<std::string> Key(const Command& command);
    std::optional<std::string> Pointer(const Command& command);
    std::optional<std::string> Wheel(const Command& command);
    std::optional<std::string> Until(const Command& command);
    std::optional<std::string> UntilField(const Command& command);
    std::optional<std::string> WindowField(const Command& command);
    std::optional<std::string> Field(const Command& command);
    std::optional<std::string> ProfileField(const Command& command);
    std::optional<std::string> StoredSetting(const Command& command);
    std::optional<std::string> Call(const Command& command);
    /// Random taps on the buttons showing and anywhere, drags, the back and pause keys, driving keys held and pads
    /// plugged, pressed and pulled out, for that much game time; never the exit prompt's quit button.
    std::optional<std::string> Monkey(double seconds);
    /// Leaves wherever the game is for the hub with the back key and the buttons that show, as a player would; fails
    /// if the hub does not show within that much game time.
    std::optional<std::string> Home(double seconds);
    /// pad N plug|unplug, pad N press|release BUTTON, pad N AXIS TRAVEL: pad N as the platform would feed it.
    std::optional<std::string> Pad(const Command& command);
    uint64_t NextRandom(uint64_t range);
    std::optional<std::string> Match(const Command& command);
    /// With `winner` 1 or 2, fails unless the match ended within the time and that player won. With `kept`, also
    /// fails when the ball or a car stays outside the arena's ground for more than a few seconds, or the ball is
    /// gone at the end: what leaves the world must come back.
    std::optional<std::string> Playout(double seconds, int winner, bool force = false, bool kept = false);
    /// koth score=N [stars=K]: ends the running challenge with that score; with stars, fails unless the day's best
    /// score then earns that many stars.
    std::optional<std::string> KothScore(const Command& command);
    /// A match of the mission or the challenge of that id (-1: neither), set up as the progression tree or the
    /// day's challenge would.
    std::optional<std::string> SetUpMissionOrChallenge(int mission, int koth);
    /// Saves `set` as the outfit the character wears on that side; nothing for an empty name.
    std::optional<std::string> Dress(int car, bool player1, const std::string& set);

    Application& _application;
    uint64_t _random;
    uint64_t _seed;  // the command line's, for each match's own random numbers
    bool _realTime;
    bool _menusReached = false;  // the start-up has reached the menus once
    ProfileTally _tallyAtMatch;  // the profile's counts when the last match was set up
};

}  // namespace kelto::drive

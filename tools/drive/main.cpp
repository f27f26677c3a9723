// kelto-drive: the whole game, booted as for a player, on a simulated clock and as fast as it will go.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/player_settings.h"
#include "core/time/time_manager.h"
#include "driver.h"
#include "engine/app/application.h"
#include "engine/base/build_flags.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/links.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/sntp_responder.h"
#include "engine/platform/stored_settings.h"
#include "engine/scene/world.h"
#include "script.h"
#include "startup/content_check.h"

namespace {

// Runs a script of commands against a booted game and turns the first failure into a message on
// standard error and exit code 1. The arguments fill ApplicationOptions, and the whole script is
// read before anything boots, since its commands decide whether drawing has to be available. The
// data folder, the time server and the link opener are put in place next, because the boot may
// already use them. Each command then goes to Driver::Run, which hands back an error text or
// nothing. Settings are saved and a temporary folder is removed only once the application has been
// destroyed.
constexpr const char* Usage =
    R"(Usage: kelto-drive [--data DIR] [--seed N] [--size WxH] [--date 2026-06-01T12:00:00] [--offline] [--debug]
                   [--verbose] [--window | --draw] [--content DIR --scene NAME] SCRIPT | -
       kelto-drive [--debug] --check-content
Without a window a frame is drawn only for a shot; --draw draws every one. A script without shot, draw,
expect fits or monkey loads no graphics driver at all. --debug plays a debug build (its cheats, tuning and debug
lines); --verbose shows the debug lines alone. --check-content checks the content as the build sees it (with
--debug, the developers' content too) and exits.

Commands, one a line, # for comments; a word in double quotes may hold spaces ("Main Camera:position.y"):
  wait SECONDS                    runs that much (simulated) time
  until NAME [SECONDS]            runs until an object of that name, or path ending, is showing
  until X VALUE [SECONDS]         runs until X (as for expect) has that value
  until X > N [SECONDS]           runs until an object's own number (position.x, angle...) passes N; < too
  tap NAME, tap X Y               a tap through hit testing: a covered or disabled button fails
  press NAME, release NAME        holds a button down, and lets it go
  drag X1 Y1 X2 Y2                real pointer input, in window pixels from the bottom left
  wheel NAME N, wheel X Y N       the mouse over it, the wheel turned N notches (positive away from the player)
  look                            prints the buttons and texts showing, with their rectangles; a text that
                                  did not fit its rectangle when last drawn says so
  key NAME [SECONDS]              presses, or holds, a key
  type TEXT                       types the rest of the line into the focused text field
  shot FILE.png                   saves the picture
  expect fits                     draws the screen; fails unless every text showing fits its rectangle
  get X, set X VALUE, expect X VALUE   X is OBJECT:Component.field, or OBJECT:position.x (scale, angle, active)
                                  window.size (WIDTHxHEIGHT, as the layout takes it) and window.paused (true
                                  while the window has lost the focus) are read and waited on, not set
  expect X > N, expect X < N      a bound on an object's own number (position.x, scale, angle)
  expect focus NAME               the keyboard's and pads' focus is on the control whose path ends so ("none")
  call X [ARGUMENT]               calls an operation; X is OBJECT:Component.Operation
  monkey SECONDS                  random taps on the buttons showing and anywhere, drags, the back and pause
                                  keys, driving keys held, pads plugged, pressed and pulled out; never the quit
                                  button of the exit prompt
  home [SECONDS]                  leaves for the hub with the back key and the buttons showing; fails unless the
                                  hub shows within the time (60 s)
  pad N plug|unplug               pad 0 or 1 as the platform feeds it; also pad N press|release BUTTON (a, b,
                                  start...) and pad N AXIS TRAVEL (leftx -1 to 1)
  match arena=N mode=Football p1=CAR p2=CAR cpu=both|p2|none [p1driver=simple]
                                  sets a match up as the menus do, loads it and starts it; with cpu=both the two
                                  computer opponents play each other at even strength; p1driver=simple drives
                                  player 1 at the ball from its goal side, waiting for a ball in the air ahead
                                  to come down and jumping when the ball is overhead;
                                  mission=ID plays that mission and koth=ID that challenge, on their own arenas;
                                  skin1=SET and skin2=SET dress a side's car in a whole skin set
  p1driver simple|none            the same simple player (or nobody) for player 1 in the matches that the menus
                                  start from then on
  playout SECONDS [winner=1|2|ended [force]]
                                  plays on, without drawing, until the match ends or the time is up, and prints
                                  the score, the seconds played, what left the field and the end state (the
                                  result, where the cars and the ball lie, the profile's changes) with its
                                  hash, which the same seeded match always shares; with a winner, fails
                                  unless that player won in time, and with ended unless someone did; force
                                  scores every ball served for that player. A shot after it first draws one
                                  frame.
                                  Missions and challenges also print the items, distance and time, and the score
)";

/// Links the game opens are written down, never handed to a browser: a run must not reach outside.
class PrintedLinks : public kelto::LinkOpener {
public:
    // Answers true for every URL without looking at it; the line on standard output is the only
    // effect, so a script's output shows which links were asked for.
    bool Open(const std::string& url) override {
        std::printf("link %s\n", url.c_str());
        return true;
    }
};

/// Whether a script asks for a picture or for drawn frames, or taps at random on whatever shows (the statistics'
/// snapshot draws): one that never does runs without loading the graphics driver at all.
bool Draws(const std::vector<kelto::drive::Command>& commands) {
    // Judges by the words alone, before any command runs, because the answer goes into the options
    // the application is constructed with. A new command that needs a picture has to be added here
    // too.
    for (const kelto::drive::Command& command : commands) {
        const std::vector<std::string>& w = command.words;
        // The first word is read next, and indexing an empty list would be undefined.
        if (w.empty()) continue;
        if (w[0] == "shot" || w[0] == "draw" || w[0] == "monkey") return true;
        // The word count keeps this to the bare two-word form: "expect fits" matches, while a
        // comparison such as "expect X VALUE" has three words and needs no drawing.
        if (w[0] == "expect" && w.size() == 2 && w[1] == "fits") return true;
    }
    return false;
}

// Returns the exit code as well as printing, so a caller can return it directly or, while the
// application is still alive, store it in the result and let the scope close normally.
int Fail(const std::string& message) {
    std::fprintf(stderr, "kelto-drive: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    kelto::ApplicationOptions options;
    options.headless = true;
    options.simulated = true;
    options.silent = true;
    // A fixed date, not today's, so that runs without --date start from the same moment.
    options.startDate = "2026-06-01T12:00:00";
    bool window = false;
    bool drawEveryFrame = false;
    std::string firstScene = "Boot";
    std::string script;
    bool checkContent = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Guards each ++i below against reading past the last argument. An option that lacks its
        // value matches no branch and ends at the final else: with --seed as the last word, the
        // message is that --seed is not a known option.
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            // strtoull reports no error here: text that does not start with a number gives seed 0.
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--size" && hasValue) {
            // Both numbers must be read: "1280x720" gives 2 and passes, "1280" gives 1 and fails,
            // and "100x720" is read but falls under the minimum width of 160.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 160 ||
                options.height < 120)
                return Fail("--size takes WxH");
        } else if (arg == "--date" && hasValue) {
            options.startDate = argv[++i];
            // Checked here because the time server below dereferences the parsed date without
            // testing it again.
            if (!kelto::ParseDateTime(options.startDate)) return Fail("--date takes 2026-06-01T12:00:00");
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--debug") {
            kelto::SetDebugBuild(true);
        } else if (arg == "--check-content") {
            // Only noted for now, so that a --debug later on the command line still takes effect
            // before the check runs.
            checkContent = true;
        } else if (arg == "--verbose") {
            kelto::Log::SetDebugLines(true);
        } else if (arg == "--content" && hasValue) {
            options.contentFolder = argv[++i];
        } else if (arg == "--scene" && hasValue) {
            firstScene = argv[++i];
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--draw") {
            drawEveryFrame = true;
        } else if (script.empty() && (arg == "-" || !arg.starts_with("--"))) {
            // The first argument that is not an option names the script. A second one finds the
            // name already filled and is refused below.
            script = arg;
        } else {
            return Fail(fmt::format("{} is not an option I know (try --help)", arg));
        }
    }
    // Comes before the test for a script, which this mode does not need, and returns the check's
    // own result as the exit code without making an application.
    if (checkContent) return kelto::CheckAllContent();
    if (script.empty()) return Fail("give a script, or - to read one from standard input");
    // A window brings back the picture and the sound, but the clock stays simulated.
    if (window) {
        options.headless = false;
        options.silent = false;
    }

    std::vector<kelto::drive::Command> commands;
    try {
        // A script that cannot be read ends the run here, before a folder is made or the game
        // boots.
        commands = kelto::drive::ReadScript(script);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    // Decides whether drawing is available at all, not whether each frame is drawn. A script with
    // a shot and no --draw gets true here, yet World::SetDrawing(false) after the boot still turns
    // off the frames between shots.
    options.drawing = window || drawEveryFrame || Draws(commands);

    // A fresh data folder for every run, unless one is given.
    std::filesystem::path temporary;
    if (!options.dataFolder) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelto-drive-XXXXXX").string();
        // mkdtemp needs the six X's at the end of the pattern and overwrites them in place, hence
        // the writable string; afterwards it holds the real folder name.
        if (!mkdtemp(pattern.data())) return Fail("cannot make a data folder");
        // Set only for a folder made here. It stays empty when --data was given, which is what
        // keeps the removal at the end away from the user's own folder.
        temporary = pattern;
        options.dataFolder = pattern;
    }

    // Trusted time is known unless offline: a time server on loopback answers with the simulated clock's time at
    // the moment it is asked, so it keeps up with long waits too. Offline there is no server at all, as for a
    // player without a connection.
    std::unique_ptr<kelto::SntpResponder> timeServer;
    // The server is declared outside the application's block, so it outlives the application that
    // may still ask it for the time.
    std::string timeServerAddress;
    if (!options.offline) {
        timeServer = std::make_unique<kelto::SntpResponder>(*kelto::ParseDateTime(options.startDate));
        // The port is asked of the running server, so the server has to exist before the address
        // can be written.
        timeServerAddress = fmt::format("127.0.0.1:{}", timeServer->Port());
    }
    // Done in both cases and before the boot, so the game does not start with another server's
    // address.
    kelto::RemoteSettings::OverrideString(kelto::TimeManager::ServerSetting, timeServerAddress);

    // Also before the boot, so that a link opened during start-up is printed as well.
    kelto::Links::Use(std::make_unique<PrintedLinks>());
    int result = 0;
    {
        // The braces around this give the application a shorter life than main: it is destroyed
        // before the settings are saved and the folder removed. The driver is declared after it
        // and so goes first, while the application it was given still exists.
        kelto::Application application(options);
        if (!application.Boot(firstScene)) return 1;
        // The simulated clock is in place from the boot on; until then the server gave the start date.
        if (timeServer) timeServer->FollowClock();
        // Without a window nobody looks between shots, and drawing in software is most of a frame's cost.
        if (!window && !drawEveryFrame) kelto::World::SetDrawing(false);
        kelto::drive::Driver driver(application, options.seed, window);
        // A fault during the boot fails the run even though Boot succeeded. The first one is
        // reported, and the nonzero result keeps the loop below from running any command.
        if (auto faults = kelto::Log::TakeFaults(); !faults.empty())
            result = Fail(fmt::format("a fault was logged while booting: {}", faults.front()));
        // The result is tested before each command, so the first failure stops the script; later
        // commands would start from a state the script did not expect.
        for (size_t i = 0; result == 0 && i < commands.size(); ++i) {
            if (auto error = driver.Run(commands[i]))
                result = Fail(fmt::format("line {}: {}: {}", commands[i].line, commands[i].text, *error));
        }
    }
    // The settings write what changed on their way out; that must land before their folder goes.
    kelto::PlayerSettings().Save();
    // Nothing may write to the data folder after this point.
    if (!temporary.empty()) std::filesystem::remove_all(temporary);
    return result;
}

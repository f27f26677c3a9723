# Every *_test.cpp below tests/ goes into one program; CTest runs each test in a process of its own.
find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/*_test.cpp
     ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
if(test_sources)
    kelto_program(kelto-tests ${test_sources})
    target_include_directories(kelto-tests PRIVATE tests)
    target_link_libraries(kelto-tests PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    gtest_discover_tests(kelto-tests WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT 120)
endif()

# Journeys played by kelto-drive from the build folder, 300 s each unless TIMEOUT says otherwise:
# a shell script under tests/journeys/ that is handed the driver, or a script of the driver's own with its ARGS.
function(kelto_journey_script name script)
    cmake_parse_arguments(PARSE_ARGV 2 journey "" "TIMEOUT" "PROPERTIES")
    if(NOT journey_TIMEOUT)
        set(journey_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/${script} $<TARGET_FILE:kelto-drive>
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${journey_TIMEOUT} ${journey_PROPERTIES})
endfunction()
function(kelto_journey_drive name drive)
    cmake_parse_arguments(PARSE_ARGV 2 journey "" "TIMEOUT" "ARGS")
    if(NOT journey_TIMEOUT)
        set(journey_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND kelto-drive ${journey_ARGS} ${PROJECT_SOURCE_DIR}/tests/journeys/${drive}
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${journey_TIMEOUT})
endfunction()

# The content as a debug build sees it: the developers' own with the rest (./check sees it as a release build does).
add_test(NAME content.AsADebugBuildSeesIt COMMAND kelto-drive --debug --check-content WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

# The debug build's menus, by taps.
file(GLOB debug_journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys
     ${PROJECT_SOURCE_DIR}/tests/journeys/debug/*.drive)
foreach(journey IN LISTS debug_journeys)
    get_filename_component(name ${journey} NAME_WE)
    kelto_journey_drive(journey.debug.${name} ${journey} ARGS --debug)
endforeach()

# Journeys: scripts that kelto-drive plays through the whole game, one test each.
file(GLOB journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys ${PROJECT_SOURCE_DIR}/tests/journeys/*.drive)
foreach(journey IN LISTS journeys)
    get_filename_component(name ${journey} NAME_WE)
    kelto_journey_drive(journey.${name} ${journey})
endforeach()

# One seeded match of two computer players on each arena of the hoop sports: it ends, and no fault is logged.
file(GLOB arena_journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys
     ${PROJECT_SOURCE_DIR}/tests/journeys/arenas/*.drive)
foreach(journey IN LISTS arena_journeys)
    get_filename_component(name ${journey} NAME_WE)
    kelto_journey_drive(journey.${name} ${journey} ARGS --seed 1)
endforeach()

# The showcase in a real window under a virtual display, with a real key and a real click.
add_test(NAME window.ShowcaseAnswersARealKeyAndClick
         COMMAND ${PROJECT_SOURCE_DIR}/tests/engine/window/showcase_window.sh $<TARGET_FILE:kelto-drive>
                 ${PROJECT_SOURCE_DIR}/tests/content)
# It keeps to real time, so it runs alone: a loaded machine would make its timing fail.
set_tests_properties(window.ShowcaseAnswersARealKeyAndClick PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
add_test(NAME journey.Showcase COMMAND kelto-drive --content ${PROJECT_SOURCE_DIR}/tests/content --scene Showcase
         ${PROJECT_SOURCE_DIR}/tests/journeys/showcase/showcase.drive WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

# A profile survives quitting and starting again.
kelto_journey_script(journey.ProfileSurvivesARestart profile/survives_restart.sh)

# The last match watched back in the replay scene and kept as an ordinary video file.
kelto_journey_script(journey.ReplayWatchedAndKept replay/watch_and_keep.sh)

# The statistics kept as a picture among the player's pictures.
kelto_journey_script(journey.StatisticsSnapshotKept statistics/snapshot.sh)

# A save that the platform's serializer wrote is a player's save like any other.
kelto_journey_script(journey.PlatformWrittenSaveLoads profile/platform_save.sh)

# The sports' cards open their trees as their countdowns end, on the dates a player comes back.
kelto_journey_script(journey.CardsOpenWhenTheirCountdownsEnd cards/open_on_time.sh)
# A tree climbed from its root to a chest pays the chest once, also after a restart.
kelto_journey_script(journey.TreeRewardPaidOnceAcrossARestart tree_reward/paid_once.sh)

# Settings, the language and a bought skin survive quitting and starting again.
kelto_journey_script(journey.SettingsAndSkinsSurviveARestart kept/survives_restart.sh)
# The tournament's and the store's dialogs in German and in Japanese on the narrowest screen, every text fitting.
kelto_journey_script(journey.TournamentDialogsFitInGermanAndJapanese languages/two_languages.sh TIMEOUT 400)
# A second run with its commercial break after a match.
kelto_journey_script(journey.SecondRunHasItsCommercialBreak commercial_break/two_runs.sh)
# The slot machine needs no trusted time.
kelto_journey_drive(journey.slot_machine.offline slot_machine.drive ARGS --offline)

# The opponent a new profile meets, on fixed seeds: against a plain player and against one who does nothing.
foreach(player plain_player idle_player)
    if(player STREQUAL plain_player)
        set(seed 3)
    else()
        set(seed 4)
    endif()
    kelto_journey_drive(journey.opponent.${player} opponent/${player}.drive ARGS --seed ${seed})
endforeach()

# The football tree's first mission on ten seeds in a row: the simple player wins it, one who does nothing loses.
foreach(player simple_player idle_player)
    foreach(seed RANGE 3000 3009)
        kelto_journey_drive(journey.first_mission.${player}.${seed} first_mission/${player}.drive ARGS --seed ${seed})
    endforeach()
endforeach()

# Every mission of every tree, computer against computer, ends in its time.
kelto_journey_script(journey.missions.every_mission_ends missions/every_mission_ends.sh TIMEOUT 600)

# The whole first-time flow from an empty data folder, by taps, with a time server and offline.
foreach(variant online offline)
    if(variant STREQUAL offline)
        set(flag --offline)
    else()
        set(flag)
    endif()
    kelto_journey_drive(journey.first_time_flow.${variant} first_time_flow/flow.drive TIMEOUT 600 ARGS --seed 3 ${flag})
endforeach()

# The gap on the seed of a pair that once looped through its ditch: play goes on and the match ends.
kelto_journey_drive(journey.gap.slow_pair gap/slow_pair.drive ARGS --seed 284)

# One seed of each race track, computer against computer: the race ends with the winner it had when it was shaped.
foreach(track high_speed_track minefield gap_track)
    if(track STREQUAL "high_speed_track")
        set(seed 3)
    elseif(track STREQUAL "minefield")
        set(seed 3)
    else()
        set(seed 2)
    endif()
    kelto_journey_drive(journey.tracks.${track} tracks/${track}.drive ARGS --seed ${seed})
endforeach()
# A seeded match plays alike after any menus: once from fresh menus, once after a whole match and the hub.
kelto_journey_script(journey.SameMatchAfterOtherMenus same_match/same_match.sh)
# A full data folder and a damaged settings file lose nothing that was saved.
kelto_journey_script(journey.HostileDataFolder hostile/hostile_data.sh)
# A read-only data folder: the game plays on, claims no save and keeps the files it found.
kelto_journey_script(journey.ReadOnlyDataFolder hostile/read_only_data.sh PROPERTIES SKIP_RETURN_CODE 77)
# One data folder played a year back and ten years on: no fault, and no tickets for a clock turned back.
kelto_journey_script(journey.ClockChanges clock/clock_changes.sh)
# The game installed, started from there in full screen on a display with no window manager, quiet on a normal start.
add_test(NAME window.InstalledFullscreen
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/desktop/install_and_fullscreen.sh $<TARGET_FILE:kelto>
                 ${PROJECT_BINARY_DIR})
set_tests_properties(window.InstalledFullscreen PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
# The game in a real window resized and robbed of the focus in the menus, a transition, a dialog and a match.
add_test(NAME window.ResizeAndFocusLoss
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/window/resize_and_focus.sh $<TARGET_FILE:kelto-drive>)
# It keeps to real time, so it runs alone.
set_tests_properties(window.ResizeAndFocusLoss PROPERTIES TIMEOUT 200 RUN_SERIAL TRUE)
# The tournament screen's tutorial on the first visit, and never again after a restart.
kelto_journey_script(journey.TournamentTutorialOnce tournament_tutorial/two_runs.sh)
# The boosters by video on the tournament screen, on the device's own clock as the shipped game has no time server,
# and on the trusted time of the driver's loopback time server, which runs on with the driver's clock.
kelto_journey_drive(journey.booster_energy.device_clock boosters/energy.drive ARGS --offline)
kelto_journey_drive(journey.booster_energy.time_server boosters/energy.drive)
# Every king-of-the-hill challenge played out on ten seeds, and each one's stars reached through forced scores.
kelto_journey_script(journey.koth.every_challenge koth/every_challenge.sh TIMEOUT 900)
# The trophy hunt's three stars by a scripted player who drives it well.
kelto_journey_script(journey.koth.trophy_hunt_stars koth/trophy_hunt_stars.sh)
# The day's challenge from the hub's button by taps, on a date for each challenge, to its stars and rewards.
kelto_journey_script(journey.daily_challenge.from_its_button daily_challenge/from_its_button.sh)
# A challenge's rewards outlast a restart made while their popup was still open.
kelto_journey_script(journey.daily_challenge.kept_across_restart daily_challenge/kept_across_restart.sh)
# The day's challenge two taps from the hub while the mascot's bubble is up, on three screen shapes.
kelto_journey_script(journey.daily_challenge.two_taps daily_challenge/two_taps.sh)
# The challenge's card in its Halloween look inside the Halloween window only.
kelto_journey_script(journey.daily_challenge.halloween_look daily_challenge/halloween_look.sh)
# The tracks' view on a screen wider than the layouts: the road's edge, and the far jump's strip through its flight.
kelto_journey_script(journey.tracks.wide_view tracks/wide_view.sh)
# The daily reward calendar over seven dates: five days in a row, a second visit on a day, a missed day.
kelto_journey_script(journey.DailyRewardCalendarOverAWeek daily/calendar.sh)
# The daily free spin over two days: offered once a day on the classic menu, the first spin free.
kelto_journey_script(journey.DailyFreeSpinOnceADay daily/free_spin.sh)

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

# The content as a debug build sees it: the developers' own with the rest (./check sees it as a release build does).
add_test(NAME content.AsADebugBuildSeesIt COMMAND kelto-drive --debug --check-content WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

# The debug build's menus, by taps.
file(GLOB debug_journeys CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/journeys/debug/*.drive)
foreach(journey IN LISTS debug_journeys)
    get_filename_component(name ${journey} NAME_WE)
    add_test(NAME journey.debug.${name} COMMAND kelto-drive --debug ${journey} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.debug.${name} PROPERTIES TIMEOUT 300)
endforeach()

# Journeys: scripts that kelto-drive plays through the whole game, one test each.
file(GLOB journeys CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/journeys ${PROJECT_SOURCE_DIR}/tests/journeys/*.drive)
foreach(journey IN LISTS journeys)
    get_filename_component(name ${journey} NAME_WE)
    add_test(NAME journey.${name} COMMAND kelto-drive ${PROJECT_SOURCE_DIR}/tests/journeys/${journey}
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 300)
endforeach()

# One seeded match of two computer players on each arena of the hoop sports: it ends, and no fault is logged.
file(GLOB arena_journeys CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/journeys/arenas/*.drive)
foreach(journey IN LISTS arena_journeys)
    get_filename_component(name ${journey} NAME_WE)
    add_test(NAME journey.${name} COMMAND kelto-drive --seed 1 ${journey} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 300)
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
add_test(NAME journey.ProfileSurvivesARestart
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/profile/survives_restart.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.ProfileSurvivesARestart PROPERTIES TIMEOUT 300)

# The last match watched back in the replay scene and kept as an ordinary video file.
add_test(NAME journey.ReplayWatchedAndKept
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/replay/watch_and_keep.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.ReplayWatchedAndKept PROPERTIES TIMEOUT 300)

# The statistics kept as a picture among the player's pictures.
add_test(NAME journey.StatisticsSnapshotKept
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/statistics/snapshot.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.StatisticsSnapshotKept PROPERTIES TIMEOUT 300)

# A save that the platform's serializer wrote is a player's save like any other.
add_test(NAME journey.PlatformWrittenSaveLoads
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/profile/platform_save.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})

# The sports' cards open their trees as their countdowns end, on the dates a player comes back.
add_test(NAME journey.CardsOpenWhenTheirCountdownsEnd
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/cards/open_on_time.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.CardsOpenWhenTheirCountdownsEnd PROPERTIES TIMEOUT 300)
# A tree climbed from its root to a chest pays the chest once, also after a restart.
add_test(NAME journey.TreeRewardPaidOnceAcrossARestart
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/tree_reward/paid_once.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.TreeRewardPaidOnceAcrossARestart PROPERTIES TIMEOUT 300)

# Settings, the language and a bought skin survive quitting and starting again.
add_test(NAME journey.SettingsAndSkinsSurviveARestart
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/kept/survives_restart.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.SettingsAndSkinsSurviveARestart PROPERTIES TIMEOUT 300)
# A second run with its commercial break after a match.
add_test(NAME journey.SecondRunHasItsCommercialBreak
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/commercial_break/two_runs.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.SecondRunHasItsCommercialBreak PROPERTIES TIMEOUT 300)
# The slot machine needs no trusted time.
add_test(NAME journey.slot_machine.offline
         COMMAND kelto-drive --offline ${PROJECT_SOURCE_DIR}/tests/journeys/slot_machine.drive
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.slot_machine.offline PROPERTIES TIMEOUT 300)

# The opponent a new profile meets, on fixed seeds: against a plain player and against one who does nothing.
foreach(player plain_player idle_player)
    if(player STREQUAL plain_player)
        set(seed 3)
    else()
        set(seed 4)
    endif()
    add_test(NAME journey.opponent.${player}
             COMMAND kelto-drive --seed ${seed} ${PROJECT_SOURCE_DIR}/tests/journeys/opponent/${player}.drive
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.opponent.${player} PROPERTIES TIMEOUT 300)
endforeach()

# The football tree's first mission on ten seeds in a row: the simple player wins it, one who does nothing loses.
foreach(player simple_player idle_player)
    foreach(seed RANGE 3000 3009)
        add_test(NAME journey.first_mission.${player}.${seed}
                 COMMAND kelto-drive --seed ${seed} ${PROJECT_SOURCE_DIR}/tests/journeys/first_mission/${player}.drive
                 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
        set_tests_properties(journey.first_mission.${player}.${seed} PROPERTIES TIMEOUT 300)
    endforeach()
endforeach()

# Every mission of every tree, computer against computer, ends in its time.
add_test(NAME journey.missions.every_mission_ends
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/missions/every_mission_ends.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.missions.every_mission_ends PROPERTIES TIMEOUT 600)

# The whole first-time flow from an empty data folder, by taps, with a time server and offline.
foreach(variant online offline)
    if(variant STREQUAL offline)
        set(flag --offline)
    else()
        set(flag)
    endif()
    add_test(NAME journey.first_time_flow.${variant}
             COMMAND kelto-drive --seed 3 ${flag} ${PROJECT_SOURCE_DIR}/tests/journeys/first_time_flow/flow.drive
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.first_time_flow.${variant} PROPERTIES TIMEOUT 600)
endforeach()

# The gap on the seed of a pair that once looped through its ditch: play goes on and the match ends.
add_test(NAME journey.gap.slow_pair
         COMMAND kelto-drive --seed 284 ${PROJECT_SOURCE_DIR}/tests/journeys/gap/slow_pair.drive
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.gap.slow_pair PROPERTIES TIMEOUT 300)

# One seed of each race track, computer against computer: the race ends with the winner it had when it was shaped.
foreach(track high_speed_track minefield gap_track)
    if(track STREQUAL "high_speed_track")
        set(seed 3)
    elseif(track STREQUAL "minefield")
        set(seed 3)
    else()
        set(seed 2)
    endif()
    add_test(NAME journey.tracks.${track}
             COMMAND kelto-drive --seed ${seed} ${PROJECT_SOURCE_DIR}/tests/journeys/tracks/${track}.drive
             WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(journey.tracks.${track} PROPERTIES TIMEOUT 300)
endforeach()
# A seeded match plays alike after any menus: once from fresh menus, once after a whole match and the hub.
add_test(NAME journey.SameMatchAfterOtherMenus
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/same_match/same_match.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.SameMatchAfterOtherMenus PROPERTIES TIMEOUT 300)
# A full data folder and a damaged settings file lose nothing that was saved.
add_test(NAME journey.HostileDataFolder
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/hostile/hostile_data.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.HostileDataFolder PROPERTIES TIMEOUT 300)
# A read-only data folder: the game plays on, claims no save and keeps the files it found.
add_test(NAME journey.ReadOnlyDataFolder
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/hostile/read_only_data.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.ReadOnlyDataFolder PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
# One data folder played a year back and ten years on: no fault, and no tickets for a clock turned back.
add_test(NAME journey.ClockChanges
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/clock/clock_changes.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.ClockChanges PROPERTIES TIMEOUT 300)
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
add_test(NAME journey.TournamentTutorialOnce
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/tournament_tutorial/two_runs.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.TournamentTutorialOnce PROPERTIES TIMEOUT 300)
# The boosters by video on the tournament screen, on the device's own clock as the shipped game has no time server,
# and on the trusted time of the driver's loopback time server, which runs on with the driver's clock.
add_test(NAME journey.booster_energy.device_clock
         COMMAND kelto-drive --offline ${PROJECT_SOURCE_DIR}/tests/journeys/boosters/energy.drive
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.booster_energy.device_clock PROPERTIES TIMEOUT 300)
add_test(NAME journey.booster_energy.time_server
         COMMAND kelto-drive ${PROJECT_SOURCE_DIR}/tests/journeys/boosters/energy.drive
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.booster_energy.time_server PROPERTIES TIMEOUT 300)
# Every king-of-the-hill challenge played out on ten seeds, and each one's stars reached through forced scores.
add_test(NAME journey.koth.every_challenge
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/koth/every_challenge.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.koth.every_challenge PROPERTIES TIMEOUT 900)
# The day's challenge from the hub's button by taps, on a date for each challenge, to its stars and rewards.
add_test(NAME journey.daily_challenge.from_its_button
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/daily_challenge/from_its_button.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.daily_challenge.from_its_button PROPERTIES TIMEOUT 300)
# A challenge's rewards outlast a restart made while their popup was still open.
add_test(NAME journey.daily_challenge.kept_across_restart
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/daily_challenge/kept_across_restart.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
# The daily reward calendar over seven dates: five days in a row, a second visit on a day, a missed day.
add_test(NAME journey.DailyRewardCalendarOverAWeek
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/daily/calendar.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.DailyRewardCalendarOverAWeek PROPERTIES TIMEOUT 300)
# The daily free spin over two days: offered once a day on the classic menu, the first spin free.
add_test(NAME journey.DailyFreeSpinOnceADay
         COMMAND ${PROJECT_SOURCE_DIR}/tests/journeys/daily/free_spin.sh $<TARGET_FILE:kelto-drive>
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
set_tests_properties(journey.DailyFreeSpinOnceADay PROPERTIES TIMEOUT 300)

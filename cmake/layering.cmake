# The engine knows nothing of the game, and the game knows nothing of the libraries under the engine.
# System headers are on every include path, so link dependencies alone cannot hold the second rule.
cmake_policy(SET CMP0057 NEW)
set(libraries "SDL|GL|EGL|box2d|ft2build|freetype|yaml-cpp|curl|sndfile|png")

# The game's folders stand on each other in layers; a folder may include itself, the engine and the folders
# listed for it, and nothing else (docs/architecture.md has the table):
#   core, save                      the floor: the managers' services and the profile they keep
#   ui, services                    the control kit with its dialogs, and the outside services, on the floor
#   match                           a match's scene, cars and overlay
#   ballgames                       the ball games, on the match
#   menus                           the screens, their popups and the menus' own dialogs
#   practice                        the practice mode: its own car and scene, on the tutorial and the skins
#   economy progression tournament characters   the game around the matches, on all of the above
#   devtools                        the developers' menus and test behaviours, on all of the above
#   startup                         the start-up, which knows every manager: anything
set(allowed_core save)
set(allowed_save core)
set(allowed_ui core save)
set(allowed_services core save ui)
set(allowed_match core save ui services)
set(allowed_ballgames core save ui services match)
set(allowed_menus core save ui services match)
set(allowed_practice core save ui services match ballgames menus characters)
set(around core save ui services match ballgames menus economy progression tournament characters)
set(allowed_economy ${around})
set(allowed_progression ${around})
set(allowed_tournament ${around})
set(allowed_characters ${around})
set(allowed_devtools ${around})
# Includes that still cross a layer the wrong way, one "file folder" a line; each is a debt to mend, and the
# list only shrinks: a new wrong include fails the build.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layering_debts.txt debts REGEX "^src/")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    if(file MATCHES "^engine/")
        file(STRINGS ${SOURCES}/${file} wrong REGEX "^#include \"")
        list(FILTER wrong EXCLUDE REGEX "\"engine/")
    else()
        file(STRINGS ${SOURCES}/${file} wrong REGEX "^#include (<(${libraries})|\"engine/.*/internal/)")
    endif()
    if(wrong)
        message(SEND_ERROR "src/${file} must not have ${wrong}")
    endif()
    if(NOT file MATCHES "^([a-z_]+)/")
        continue()
    endif()
    set(folder ${CMAKE_MATCH_1})
    if(folder STREQUAL "engine" OR folder STREQUAL "startup" OR NOT DEFINED allowed_${folder})
        continue()
    endif()
    file(STRINGS ${SOURCES}/${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(include IN LISTS includes)
        string(REGEX MATCH "^#include \"([a-z_]+)/" ignored "${include}")
        set(other ${CMAKE_MATCH_1})
        if(other STREQUAL folder OR other STREQUAL "engine" OR other IN_LIST allowed_${folder})
            continue()
        endif()
        if("src/${file} ${other}" IN_LIST debts)
            continue()
        endif()
        message(SEND_ERROR "src/${file}: ${folder} must not include ${other} (${include}); see cmake/layering.cmake")
    endforeach()
endforeach()

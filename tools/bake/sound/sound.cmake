# Every content/sounds/**/*.sox recipe becomes baked/sounds/<same path>.wav.
find_program(SOX sox REQUIRED)
set(sound_folder ${PROJECT_SOURCE_DIR}/content/sounds)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS ${sound_folder}/*.sox)
set(sound_outputs)
foreach(recipe IN LISTS recipes)
    file(RELATIVE_PATH name ${sound_folder} ${recipe})
    string(REGEX REPLACE "\\.sox$" ".wav" name ${name})
    set(wav ${KELTO_BAKED}/sounds/${name})
    add_custom_command(OUTPUT ${wav}
        COMMAND kelto-bake sound ${recipe} ${wav}
        DEPENDS kelto-bake ${recipe}
        COMMENT "Baking the sound ${name}"
        VERBATIM)
    list(APPEND sound_outputs ${wav})
endforeach()
add_custom_target(bake-sounds DEPENDS ${sound_outputs})
add_dependencies(bake bake-sounds)

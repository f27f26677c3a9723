# Each folder of content/art is a group, baked into atlas pages and one JSON file. Adding or removing a picture
# reconfigures (the glob is checked at every build) and rebakes that group alone.
set(art_folder ${PROJECT_SOURCE_DIR}/content/art)
set(palettes ${art_folder}/palettes.yaml)
file(GLOB groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${art_folder}/*)
set(art_outputs)
foreach(group_folder IN LISTS groups)
    if(NOT IS_DIRECTORY ${group_folder})
        continue()
    endif()
    get_filename_component(group ${group_folder} NAME)
    file(GLOB_RECURSE pictures CONFIGURE_DEPENDS ${group_folder}/*.svg)
    # Globbed too, so that a group's settings made or removed later are seen by the next build.
    file(GLOB settings CONFIGURE_DEPENDS ${group_folder}/bake.yaml ${group_folder}/compose.yaml)
    set(inputs ${pictures} ${settings})
    set(palette_option)
    if(EXISTS ${palettes})
        list(APPEND inputs ${palettes})
        set(palette_option --palettes ${palettes})
    endif()
    # A group that stacks pictures of other groups rebakes when any picture changes.
    if(EXISTS ${group_folder}/compose.yaml)
        file(GLOB_RECURSE every_picture CONFIGURE_DEPENDS ${art_folder}/*.svg)
        list(APPEND inputs ${every_picture})
    endif()
    set(atlas ${KELTO_BAKED}/art/${group}.json)
    add_custom_command(OUTPUT ${atlas}
        COMMAND kelto-bake art ${group_folder} ${KELTO_BAKED}/art ${palette_option}
        DEPENDS kelto-bake ${inputs}
        COMMENT "Baking the art of ${group}"
        VERBATIM)
    list(APPEND art_outputs ${atlas})
endforeach()
add_custom_target(bake-art DEPENDS ${art_outputs})
add_dependencies(bake bake-art)

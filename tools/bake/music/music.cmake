# Every content/music/*.abc tune becomes a seamless loop, baked/music/<name>.ogg.
set(music_folder ${PROJECT_SOURCE_DIR}/content/music)
file(GLOB tunes CONFIGURE_DEPENDS ${music_folder}/*.abc)
set(music_outputs)
if(tunes)
    find_program(ABC2MIDI abc2midi REQUIRED)
    find_program(FLUIDSYNTH fluidsynth REQUIRED)
    find_file(KELTO_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED NO_DEFAULT_PATH)
endif()
foreach(tune IN LISTS tunes)
    get_filename_component(name ${tune} NAME_WE)
    set(ogg ${KELTO_BAKED}/music/${name}.ogg)
    add_custom_command(OUTPUT ${ogg}
        COMMAND kelto-bake music ${tune} ${ogg} --soundfont ${KELTO_SOUNDFONT}
        DEPENDS kelto-bake ${tune}
        COMMENT "Baking the tune ${name}"
        VERBATIM)
    list(APPEND music_outputs ${ogg})
endforeach()
add_custom_target(bake-music DEPENDS ${music_outputs})
add_dependencies(bake bake-music)

# `cmake --install build [--prefix DIR]` places the game as a Linux game is placed:
#   bin/kelto                                          the program
#   share/kelto/content, share/kelto/baked             what it loads (the bake's sources stay behind)
#   share/applications/org.kelto.Kelto.desktop         its launcher
#   share/metainfo/org.kelto.Kelto.metainfo.xml        what software centres show of it
#   share/icons/hicolor/{scalable,SIZExSIZE}/apps/     its icon
# The program finds its data beside itself first (as in build/), then at the same place relative to bin/ as installed,
# so an installed tree can be moved as a whole.
include(GNUInstallDirs)

set(KELTO_APP_ID org.kelto.Kelto)
set(KELTO_RELEASE_DATE 2026-12-29)
set(kelto_data_dir ${CMAKE_INSTALL_DATADIR}/kelto)
file(RELATIVE_PATH kelto_data_from_bin /${CMAKE_INSTALL_BINDIR} /${kelto_data_dir})
set_property(SOURCE src/engine/platform/paths.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS KELTO_INSTALLED_DATA="${kelto_data_from_bin}")

install(TARGETS kelto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The developers' content (content/debug) goes with debug builds only.
set(kelto_debug_content)
if(NOT KELTO_DEBUG)
    set(kelto_debug_content REGEX "/content/debug$" EXCLUDE)
endif()
install(DIRECTORY content/ DESTINATION ${kelto_data_dir}/content
    PATTERN art EXCLUDE PATTERN music EXCLUDE PATTERN sounds EXCLUDE ${kelto_debug_content})
install(DIRECTORY ${KELTO_BAKED}/ DESTINATION ${kelto_data_dir}/baked PATTERN *.part EXCLUDE)

install(FILES desktop/kelto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${KELTO_APP_ID}.desktop)
configure_file(desktop/kelto.metainfo.xml.in ${PROJECT_BINARY_DIR}/${KELTO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${KELTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES desktop/kelto.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${KELTO_APP_ID}.svg)
foreach(size 256 128 64 48 32)
    install(FILES ${KELTO_BAKED}/icons/${size}/kelto.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KELTO_APP_ID}.png)
endforeach()

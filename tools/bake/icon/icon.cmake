# The game's icon, drawn from desktop/kelto.svg: the window shows baked/icons/64/kelto.png, and the install puts
# every size beside the SVG in the icon theme.
set(icon_svg ${PROJECT_SOURCE_DIR}/desktop/kelto.svg)
set(icon_outputs)
foreach(size 256 128 64 48 32)
    set(icon_png ${KELTO_BAKED}/icons/${size}/kelto.png)
    add_custom_command(OUTPUT ${icon_png}
        COMMAND kelto-bake icon ${icon_svg} ${icon_png} ${size}
        DEPENDS kelto-bake ${icon_svg}
        COMMENT "Drawing the ${size}-pixel icon"
        VERBATIM)
    list(APPEND icon_outputs ${icon_png})
endforeach()
add_custom_target(bake-icon DEPENDS ${icon_outputs})
add_dependencies(bake bake-icon)

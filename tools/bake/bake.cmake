# Turns the sources under content/ into what the game loads, under baked/ in the build folder. Each output is one
# command whose inputs are its sources and kelto-bake itself, so a change rebakes only what it touches.
include(tools/bake/program.cmake)
include(tools/bake/art/art.cmake)
include(tools/bake/sound/sound.cmake)
include(tools/bake/music/music.cmake)
include(tools/bake/icon/icon.cmake)

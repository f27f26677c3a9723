# Turns the sources under content/ into what the game loads, under baked/ in the build folder.
include(tools/bake/art/art.cmake OPTIONAL)
include(tools/bake/sound/sound.cmake OPTIONAL)

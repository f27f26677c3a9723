# The programs beside the game. kelto-bake is set up with the bake, in tools/bake/bake.cmake.
include(tools/drive/drive.cmake)
include(tools/bench/bench.cmake)
include(tools/fuzz/fuzz.cmake)

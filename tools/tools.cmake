# The programs beside the game. kelto-bake is set up with the bake, in tools/bake/bake.cmake.
include(tools/drive/drive.cmake OPTIONAL)
include(tools/bench/bench.cmake OPTIONAL)
include(tools/render-demo/render_demo.cmake)

# kelto-bench: timings of the engine and the game, not tests. Every .cpp in tools/bench/ is one family of benchmarks,
# but bench_main.cpp, the program's start.
find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bench/*.cpp)
kelto_program(kelto-bench ${bench_sources} tests/support/late_game_profile.cpp tests/support/temporary_folder.cpp
              tools/drive/mirrored_driver.cpp)
target_include_directories(kelto-bench PRIVATE tests tools/drive)
target_link_libraries(kelto-bench PRIVATE benchmark::benchmark)

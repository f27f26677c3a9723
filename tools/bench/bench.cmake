# kelto-bench: timings of the engine and the game, not tests. Every .cpp in tools/bench/ is one family of benchmarks.
find_package(benchmark REQUIRED)
file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bench/*.cpp)
kelto_program(kelto-bench ${bench_sources} tests/support/late_game_profile.cpp)
target_include_directories(kelto-bench PRIVATE tests)
target_link_libraries(kelto-bench PRIVATE benchmark::benchmark benchmark::benchmark_main)

# Programs for measuring and hardening the game, beside the game itself.
find_package(benchmark QUIET)
if(benchmark_FOUND)
    kelto_program(save-bench tools/bench/save_bench.cpp tests/support/late_game_profile.cpp)
    target_include_directories(save-bench PRIVATE tests)
    target_link_libraries(save-bench PRIVATE benchmark::benchmark)
endif()

kelto_program(save-fuzz tools/fuzz/save_fuzz.cpp tests/support/late_game_profile.cpp
              tests/support/property_list_archive.cpp)
target_include_directories(save-fuzz PRIVATE tests)

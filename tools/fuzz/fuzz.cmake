# save-fuzz: damaged and cut saves and property lists, read under the sanitizers.
kelto_program(save-fuzz tools/fuzz/save_fuzz.cpp tests/support/late_game_profile.cpp
              tests/support/property_list_archive.cpp)
target_include_directories(save-fuzz PRIVATE tests)

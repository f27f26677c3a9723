# kelto-drive: the whole game on a simulated clock, driven by a script.
kelto_program(kelto-drive tools/drive/main.cpp tools/drive/driver.cpp tools/drive/driver_monkey.cpp tools/drive/script.cpp
              tools/drive/match_commands.cpp tools/drive/mirrored_driver.cpp tools/drive/simple_driver.cpp)
target_include_directories(kelto-drive PRIVATE tools/drive)

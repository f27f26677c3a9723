# The engine knows nothing of the game, and the game knows nothing of the libraries under the engine.
# System headers are on every include path, so link dependencies alone cannot hold the second rule.
set(libraries "SDL|GL|EGL|box2d|AL/|ft2build|freetype|yaml-cpp|curl|sndfile|enet|libav|libsw")

file(GLOB_RECURSE files RELATIVE ${SOURCES} ${SOURCES}/*.h ${SOURCES}/*.cpp)
foreach(file IN LISTS files)
    if(file MATCHES "^engine/")
        file(STRINGS ${SOURCES}/${file} wrong REGEX "^#include \"")
        list(FILTER wrong EXCLUDE REGEX "\"engine/")
    else()
        file(STRINGS ${SOURCES}/${file} wrong REGEX "^#include (<(${libraries})|\"engine/.*/internal/)")
    endif()
    if(wrong)
        message(SEND_ERROR "src/${file} must not have ${wrong}")
    endif()
endforeach()

# kelto-bake, the program that turns content sources into what the game loads. It runs on the build machine only.
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 cairo yaml-cpp stb)
find_package(nlohmann_json REQUIRED)

file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(kelto-bake ${bake_sources})
target_link_libraries(kelto-bake PRIVATE PkgConfig::BAKE_LIBRARIES nlohmann_json::nlohmann_json Threads::Threads)

# The sanitizers' build is for the game. Under them, the caches that glib and fontconfig keep for the life of the
# program read as leaks, and every bake would fail.
foreach(property COMPILE_OPTIONS LINK_OPTIONS)
    get_target_property(options kelto-bake ${property})
    if(options)
        list(FILTER options EXCLUDE REGEX "sanitize")
        set_target_properties(kelto-bake PROPERTIES ${property} "${options}")
    endif()
endforeach()

add_dependencies(bake kelto-bake)
set(KELTO_BAKED ${PROJECT_BINARY_DIR}/baked)

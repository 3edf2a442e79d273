# The libraries we stand on. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2
  freetype2 harfbuzz fontconfig libunibreak libutf8proc
  openal bullet-float64
  sqlite3 libcrypto libxxhash libcurl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(navigation INTERFACE)
target_include_directories(navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(navigation INTERFACE Recast Detour DetourCrowd)

# Vectors start at zero and rotations at identity, in a left-handed space.
add_library(maths INTERFACE)
target_link_libraries(maths INTERFACE glm::glm)
target_compile_definitions(maths INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

set(COMMON_LIBRARIES maths fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
set(ENGINE_LIBRARIES PkgConfig::SYSTEM_LIBRARIES navigation Boost::headers spdlog::spdlog)

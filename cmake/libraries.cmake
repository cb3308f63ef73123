find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(wrapped REQUIRED IMPORTED_TARGET
    bullet egl freetype2 glesv2 libcurl libzip pugixml sdl2 SDL2_image SDL2_mixer stb)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(xlsxwriter REQUIRED IMPORTED_TARGET xlsxwriter)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# May be included anywhere.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm Threads::Threads)
target_compile_definitions(common_libraries INTERFACE
    GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)

# Each is included only by the engine folder that wraps it.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::wrapped nlohmann_json::nlohmann_json spdlog::spdlog Recast Detour DetourCrowd DetourTileCache)

add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gmock_main OpenSSL::Crypto PkgConfig::httplib PkgConfig::wrapped)

# The programs read the folder "assets" beside them: links to what is authored, and what the build makes.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_DIR})
foreach(folder data icons)
    file(RELATIVE_PATH authored ${ASSET_DIR} ${CMAKE_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${authored} ${ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets)

add_executable(make_workbook tools/make_workbook.cpp)
target_link_libraries(make_workbook PRIVATE PkgConfig::xlsxwriter)
add_custom_command(OUTPUT ${ASSET_DIR}/Localization.xlsx
    COMMAND make_workbook ${CMAKE_SOURCE_DIR}/assets/localization.csv ${ASSET_DIR}/Localization.xlsx
    DEPENDS make_workbook assets/localization.csv)
add_custom_target(workbook DEPENDS ${ASSET_DIR}/Localization.xlsx)
add_dependencies(assets workbook)

find_file(TYPEFACE Roboto-Black.ttf PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)
configure_file(${TYPEFACE} ${ASSET_DIR}/typeface.ttf COPYONLY)

add_executable(bake_sounds tools/bake_sounds.cpp)
target_link_libraries(bake_sounds PRIVATE sounds)
target_compile_options(bake_sounds PRIVATE -O2)
add_custom_command(OUTPUT sounds.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_DIR}/sounds
    COMMAND bake_sounds ${ASSET_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS bake_sounds
    COMMENT "Baking the sounds and the music")
add_custom_target(baked_sounds DEPENDS sounds.stamp)
add_dependencies(assets baked_sounds)

# The programs read the folder "assets" beside them: links to what is authored, and what the build makes.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_DIR})
foreach(folder data icons)
    file(RELATIVE_PATH authored ${ASSET_DIR} ${CMAKE_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${authored} ${ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets)

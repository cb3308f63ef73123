# g++ 12 frees temporaries inside co_await twice, and the whole game is written in routines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Tidehold needs Clang 16 or newer. Run ./play.sh, or use one of the CMake presets.")
endif()

option(TIDEHOLD_WERROR "Treat warnings as errors" OFF)
option(TIDEHOLD_FUZZ "Also build the fuzzers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Quick optimises only the engine: it compiles fast and still plays at full speed.
set(CMAKE_CXX_FLAGS_QUICK "-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all")

# No contraction: one seed gives one run, whatever the optimiser does.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers
                    $<$<BOOL:${TIDEHOLD_WERROR}>:-Werror> "SHELL:-Xclang -fno-pch-timestamp")
# Exported names make the log's call stacks readable.
add_link_options(-fuse-ld=mold -rdynamic)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    ${CCACHE})
endif()

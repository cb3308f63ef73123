# One libFuzzer program for each tests/fuzz/*_fuzzer.cpp. Only the readers and the rules guide the search: tracing the
# making of models and terrain would slow every run and lead nowhere.
find_sources(traced_sources src/engine/storage src/game)
set_source_files_properties(${traced_sources} src/engine/core/date_time.cpp
    PROPERTIES COMPILE_OPTIONS -fsanitize-coverage=inline-8bit-counters$<COMMA>pc-table$<COMMA>trace-cmp)

find_sources(monkey_sources tests/play/monkey)
file(GLOB autoplayer_sources tests/play/autoplayer*.cpp)
add_library(fuzz_support STATIC tests/fuzz/saved_records.cpp ${autoplayer_sources} ${monkey_sources})
target_link_libraries(fuzz_support PUBLIC support engine_libraries)
target_precompile_headers(fuzz_support PRIVATE src/pch.h)

file(GLOB fuzzer_sources CONFIGURE_DEPENDS tests/fuzz/*_fuzzer.cpp)
add_custom_target(fuzzers)
foreach(source ${fuzzer_sources})
    cmake_path(GET source STEM fuzzer)
    add_executable(${fuzzer} ${source})
    target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${fuzzer} PRIVATE fuzz_support)
    add_dependencies(${fuzzer} assets)
    add_dependencies(fuzzers ${fuzzer})
endforeach()

# The sanitized build runs the unit tests and the short scenarios; the optimised one plays everything.
enable_testing()
include(GoogleTest)

# add_scenario(NAME SEED...)
function(add_scenario name)
    foreach(seed ${ARGN})
        add_test(NAME playtest.${name}.${seed} COMMAND playtest ${name} --seed ${seed})
    endforeach()
endfunction()

add_scenario(launch 1)
add_scenario(gather 1 2 3)
add_scenario(economy 1 2)
add_scenario(workshop 1)
add_scenario(combat 1 2 3)
add_scenario(trips 1 2)
add_scenario(first_trips 1)

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    add_test(NAME window COMMAND ${CMAKE_SOURCE_DIR}/tests/window/window_test.sh $<TARGET_FILE:tidehold>)
else()
    gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endif()

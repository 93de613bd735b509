# ambergrove_library(NAME SOURCES ... DEPENDS ... PRIVATE ...)
# One library per folder of src/; it may include only the folders that stand above it.
function(ambergrove_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ambergrove_warnings ${ARG_PRIVATE})
endfunction()

# ambergrove_tests(FOLDER [THREADED] SOURCES ... DEPENDS ...)
# One test program per folder of src/, its tests labelled with the folder's name. Tests that run
# threads go into a program of their own marked THREADED, which the thread sanitizer build runs.
function(ambergrove_tests label)
    cmake_parse_arguments(ARG "THREADED" "" "SOURCES;DEPENDS" ${ARGN})
    set(target ambergrove-tests-${label})
    set(labelName ${label})
    if(ARG_THREADED)
        set(target ${target}-threaded)
        # One label: test discovery writes a list of them out unquoted, which keeps only the first.
        # ctest -L takes a pattern, so -L threaded and -L FOLDER both select these tests.
        set(labelName ${label}-threaded)
        add_dependencies(ambergrove-threaded-tests ${target})
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} ambergrove_test_support GTest::gtest GTest::gmock
        ambergrove_warnings)
    gtest_discover_tests(${target} PROPERTIES LABELS ${labelName} DISCOVERY_TIMEOUT 60)
endfunction()

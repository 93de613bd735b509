# ambergrove_library(NAME SOURCES ... DEPENDS ... PRIVATE ...)
# One library per folder of src/; it may include only the folders that stand above it.
function(ambergrove_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ambergrove_warnings ${ARG_PRIVATE})
    ambergrove_precompile(${name})
endfunction()

# The standard headers, glm and fmt, and above the engine its core headers, are parsed once per
# library rather than once per file: most of a small component's compile time is those headers.
# Test programs add the test framework's headers (EXTRA), and the engine's when they test above it.
function(ambergrove_precompile target)
    cmake_parse_arguments(ARG "WITH_ENGINE" "" "EXTRA" ${ARGN})
    set(headers <algorithm> <cstdint> <functional> <memory> <optional> <span> <string> <string_view>
        <unordered_map> <utility> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/format.h> ${ARG_EXTRA})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(ARG_WITH_ENGINE OR (NOT target STREQUAL "ambergrove_engine" AND "ambergrove_engine" IN_LIST links))
        list(APPEND headers "${PROJECT_SOURCE_DIR}/src/engine/scene/component.h"
            "${PROJECT_SOURCE_DIR}/src/engine/scene/world.h")
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# ambergrove_test_header(NAME LIBRARY [WITH_ENGINE])
# A precompiled header of the standard, glm, fmt and test framework's headers (and the engine's
# core with WITH_ENGINE) that every test program of that level shares, so it is built once.
function(ambergrove_test_header name library)
    cmake_parse_arguments(ARG "WITH_ENGINE" "" "" ${ARGN})
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/tests/support/precompiled.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${library} GTest::gtest GTest::gmock ambergrove_warnings)
    ambergrove_test_code(${name})
    set(with_engine "")
    if(ARG_WITH_ENGINE)
        set(with_engine WITH_ENGINE)
    endif()
    ambergrove_precompile(${name} ${with_engine} EXTRA <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# ambergrove_tests(FOLDER [THREADED] [NAME PART] SOURCES ... DEPENDS ...)
# One test program per folder of src/, its tests labelled with the folder's name. Tests that run
# threads go into a program of their own marked THREADED, which the thread sanitizer build runs.
# In the optimised build the code of the tests and test tools is optimised less and carries only
# line tables: it is nearly half of the build's compile time, and what it tests keeps full
# optimisation and debug information.
function(ambergrove_test_code target)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
endfunction()

function(ambergrove_tests label)
    cmake_parse_arguments(ARG "THREADED" "NAME" "SOURCES;DEPENDS" ${ARGN})
    # A folder with several test programs (a library of its own inside it) names each part.
    set(target ambergrove-tests-${label})
    if(ARG_NAME)
        set(target ambergrove-tests-${label}-${ARG_NAME})
    endif()
    set(labels ${label})
    if(ARG_THREADED)
        set(target ${target}-threaded)
        list(APPEND labels threaded)
        add_dependencies(ambergrove-threaded-tests ${target})
    endif()
    add_executable(${target} ${ARG_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} ambergrove_test_support GTest::gtest GTest::gmock
        ambergrove_warnings)
    ambergrove_test_code(${target})
    # The tests of the libraries below the engine do not see its headers.
    list(GET ARG_DEPENDS 0 tested)
    if(tested MATCHES "^ambergrove_(base|platform|cloud|render)$")
        target_precompile_headers(${target} REUSE_FROM ambergrove_test_header_base)
    else()
        target_precompile_headers(${target} REUSE_FROM ambergrove_test_header_engine)
    endif()
    # Test properties lose list separators on their way through discovery, so the labels are set by
    # a script that ctest runs after it has read the discovered tests.
    gtest_discover_tests(${target} TEST_LIST ${target}_tests DISCOVERY_TIMEOUT 60)
    set(label_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
    file(WRITE ${label_script} "if(${target}_tests)\n"
        "    set_tests_properties(\${${target}_tests} PROPERTIES LABELS \"${labels}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_script})
endfunction()

# The standard and json headers most sources include, precompiled once per module when VEXA_MODULE_PCH is on: they
# are nine tenths of what a source of the modules reads.
set(VEXA_MODULE_PCH_HEADERS <algorithm> <any> <array> <cmath> <cstddef> <cstdint> <cstring> <deque> <exception>
    <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set> <span> <string> <string_view>
    <type_traits> <unordered_map> <unordered_set> <utility> <vector> <nlohmann/json.hpp>)

# vexa_module(<target> <folder> [STATIC] DEPS <targets...>)
# A library of every .cpp directly in <folder> (a glob pattern such as "game/*" takes several folders);
# includes are rooted at the repository root. DEPS are the modules below it: cmake/CheckLayers.cmake holds
# the same order for includes. The library is shared when VEXA_SHARED_MODULES is on, unless STATIC is given.
function(vexa_module target folder)
    cmake_parse_arguments(ARG "STATIC" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    if(VEXA_SHARED_MODULES AND NOT ARG_STATIC)
        add_library(${target} SHARED ${sources})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(VEXA_MODULE_PCH)
        target_precompile_headers(${target} PRIVATE ${VEXA_MODULE_PCH_HEADERS})
    endif()
endfunction()

# The headers nearly every test includes, precompiled once per test folder when VEXA_TEST_PCH is on.
set(VEXA_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h> ${VEXA_MODULE_PCH_HEADERS})

# VEXA_TEST_UNITY (with VEXA_TEST_FOLDER_PROGRAMS): the files of a test folder are compiled VEXA_TEST_UNITY_BATCH at a
# time as one source, which reads their shared headers once. Each file's target <module>_<File> is then an interface
# library whose requirements reach the folder's objects: add to it with ${VEXA_TEST_SCOPE}, which is INTERFACE then
# and PRIVATE otherwise.
set(VEXA_TEST_UNITY_BATCH 6 CACHE STRING "Test files compiled together as one source with VEXA_TEST_UNITY")
if(VEXA_TEST_FOLDER_PROGRAMS AND VEXA_TEST_UNITY)
    set(VEXA_TEST_SCOPE INTERFACE)
else()
    set(VEXA_TEST_SCOPE PRIVATE)
endif()

# vexa_tests(<module> [LIBRARY <target>] DEPS <targets...>)
# One test target per file in tests/<folder of the module>/ (<module>_<File>): an executable of its own, so that a
# test file is built and run on its own; or, with VEXA_TEST_FOLDER_PROGRAMS, the file's objects, linked with the
# folder's other files into one program, <module>_tests (one link per folder instead of one per file). Either way
# the CTest tests are <module>_<File>/<Suite>, and what is added to a file's target (libraries, definitions,
# dependencies) reaches the program it runs in. The tests link the library <module>, or LIBRARY where the folder is
# part of a larger library.
function(vexa_tests module)
    cmake_parse_arguments(ARG "" "LIBRARY" "DEPS" ${ARGN})
    if(NOT ARG_LIBRARY)
        set(ARG_LIBRARY ${module})
    endif()
    string(REPLACE "_" "/" folder ${module})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(VEXA_TEST_FOLDER_PROGRAMS AND sources)
        set(program ${module}_tests)
        add_executable(${program})
        if(VEXA_TEST_UNITY)
            set(objects ${module}_test_objects)
            add_library(${objects} OBJECT ${sources})
            set_target_properties(${objects} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VEXA_TEST_UNITY_BATCH})
            # GCC takes the included test files for headers and warns of every fixture in an unnamed namespace.
            target_compile_options(${objects} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
            target_link_libraries(${objects} PRIVATE ${ARG_LIBRARY} ${ARG_DEPS} GTest::gtest GTest::gmock
                                                     GTest::gtest_main)
            target_compile_definitions(${objects} PRIVATE VEXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
            if(VEXA_TEST_PCH)
                target_precompile_headers(${objects} PRIVATE ${VEXA_TEST_PCH_HEADERS})
            endif()
            target_link_libraries(${program} PRIVATE ${objects})
        endif()
    endif()
    set(pch_owner "")
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        set(target ${module}_${name})
        if(VEXA_TEST_FOLDER_PROGRAMS AND VEXA_TEST_UNITY)
            # What the file needs, handed to the folder's objects and through them to its program.
            add_library(${target} INTERFACE)
            target_link_libraries(${objects} PRIVATE ${target})
            continue()
        elseif(VEXA_TEST_FOLDER_PROGRAMS)
            add_library(${target} OBJECT ${source})
            target_link_libraries(${program} PRIVATE ${target})
        else()
            add_executable(${target} ${source})
        endif()
        target_link_libraries(${target} PRIVATE ${ARG_LIBRARY} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
        target_compile_definitions(${target} PRIVATE VEXA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
        # The tests of one module share their flags, so they share one precompiled header of the test framework.
        if(VEXA_TEST_PCH)
            if(pch_owner)
                target_precompile_headers(${target} REUSE_FROM ${pch_owner})
            else()
                target_precompile_headers(${target} PRIVATE ${VEXA_TEST_PCH_HEADERS})
                set(pch_owner ${target})
            endif()
        endif()
        if(NOT VEXA_TEST_FOLDER_PROGRAMS)
            vexa_test_suites(${target})
        endif()
    endforeach()
    if(VEXA_TEST_FOLDER_PROGRAMS AND sources)
        vexa_test_suites(${program} FILE_PREFIX ${module})
    endif()
endfunction()

# vexa_test_suites(<target> [FILE_PREFIX <prefix>]): registers each test suite of the program as one CTest test,
# <target>/<Suite>, or with FILE_PREFIX <prefix>_<File>/<Suite> after the test file that defines the suite's cases;
# found when CTest runs (the list is made again whenever the program is newer than it); see TestSuitesDiscover.cmake.
function(vexa_test_suites target)
    cmake_parse_arguments(ARG "" "FILE_PREFIX" "" ${ARGN})
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
    set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${include_file} CONTENT "\
if(EXISTS [==[$<TARGET_FILE:${target}>]==])
  if(NOT EXISTS [==[${ctest_file}]==] OR
     NOT [==[${ctest_file}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${target}>]==])
    include([==[${PROJECT_SOURCE_DIR}/cmake/TestSuitesDiscover.cmake]==])
    vexa_discover_suites(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==] TEST_WORKING_DIR [==[${PROJECT_SOURCE_DIR}]==]
                         TEST_PREFIX [==[${target}]==] FILE_PREFIX [==[${ARG_FILE_PREFIX}]==]
                         CTEST_FILE [==[${ctest_file}]==])
  endif()
  include([==[${ctest_file}]==])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

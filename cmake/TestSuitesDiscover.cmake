# Run by CTest (through each test program's include file): lists the suites of TEST_EXECUTABLE and writes one
# add_test per suite to CTEST_FILE, named <program>/<suite> and running --gtest_filter=<suite>.*. One process per
# suite instead of per case: the start-up of a sanitized program with its shared modules costs more than most cases.
function(vexa_discover_suites)
    cmake_parse_arguments(ARG "" "TEST_EXECUTABLE;TEST_WORKING_DIR;TEST_PREFIX;CTEST_FILE" "" ${ARGN})
    execute_process(COMMAND "${ARG_TEST_EXECUTABLE}" --gtest_list_tests WORKING_DIRECTORY "${ARG_TEST_WORKING_DIR}"
                    TIMEOUT 60 OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the tests of ${ARG_TEST_EXECUTABLE} failed (${result}):\n${listing}${errors}")
    endif()
    set(script "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # Suite lines start in the first column and end in '.', a typed suite adds "  # TypeParam = ...".
        if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
            continue()
        endif()
        set(suite "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "(^|/)DISABLED_")
            set(name "${ARG_TEST_PREFIX}/${suite}")
            string(APPEND script "add_test([==[${name}]==] [==[${ARG_TEST_EXECUTABLE}]==] "
                                 "[==[--gtest_filter=${suite}.*]==])\n"
                                 "set_tests_properties([==[${name}]==] PROPERTIES "
                                 "WORKING_DIRECTORY [==[${ARG_TEST_WORKING_DIR}]==])\n")
        endif()
    endforeach()
    file(WRITE "${ARG_CTEST_FILE}" "${script}")
endfunction()

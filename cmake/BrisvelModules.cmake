# One static library per source folder, so that CMake enforces which module
# may use which: ui -> app -> {parser, output, update, settings, i18n}
#                         -> {pdftext, model, textvalues, support};
# pdftext -> ocr (the OCR engine, behind its own value types).
#
#   brisvel_add_module(textvalues SOURCES a.cpp b.cpp DEPENDS Qt6::Core)
#
# creates the target brisvel_textvalues. Headers are included with the folder
# name: #include "textvalues/datehelper.h".
function(brisvel_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target brisvel_${name})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
endfunction()

# One GoogleTest executable per test folder, its cases discovered by CTest.
#
#   brisvel_add_test(textvalues SOURCES a_test.cpp LIBS brisvel_textvalues [GUI])
#
# Tests run with Qt's offscreen platform and with Qt's test paths, so they
# never read or write the settings of the person running them. GUI tests get
# a QApplication, the others a QCoreApplication.
#
# With BRISVEL_TEST_SHARDS at 0 every case is a CTest test of its own, run in
# a process of its own: the clearest report. With N above 0 each executable
# is N CTest tests (GoogleTest shards) that together run every case once.
# That starts a few dozen processes instead of thousands, which matters where
# starting one is slow: under AddressSanitizer a test process takes about a
# second to start, far longer than most cases take to run.
set(BRISVEL_TEST_SHARDS 0 CACHE STRING "0: one CTest test per case; N: each test executable run as N shards")

function(brisvel_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    set(target test_${name})
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/common/test_main.cpp)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} brisvel_testsupport GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
        target_compile_definitions(${target} PRIVATE BRISVEL_TEST_GUI=1)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
    if(BRISVEL_TEST_SHARDS GREATER 0)
        math(EXPR last "${BRISVEL_TEST_SHARDS} - 1")
        foreach(index RANGE ${last})
            math(EXPR shard "${index} + 1")
            set(test ${name}.shard${shard}of${BRISVEL_TEST_SHARDS})
            add_test(NAME ${test} COMMAND ${target})
            set_tests_properties(${test} PROPERTIES ENVIRONMENT
                "${environment};GTEST_TOTAL_SHARDS=${BRISVEL_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
        endforeach()
    else()
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            NO_PRETTY_VALUES
            DISCOVERY_TIMEOUT 60
            PROPERTIES ENVIRONMENT "${environment}")
    endif()
endfunction()

find_package(GTest REQUIRED)
include(GoogleTest)

# vorn_add_test(<name> LABEL <unit|gui|engine|net> [GUI] SOURCES ... LIBS ...)
# One executable per folder; GUI tests get a QApplication on the offscreen platform,
# the others a QCoreApplication. The environment is set here, never by hand.
function(vorn_add_test name)
    cmake_parse_arguments(T "GUI" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_GUI)
        target_link_libraries(${name} PRIVATE vorn_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE vorn_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${T_LIBS} vorn_test_support GTest::gtest GTest::gmock vorn_options)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES
            LABELS "${T_LABEL}"
            TIMEOUT ${T_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;VORN_SOURCE_DIR=${PROJECT_SOURCE_DIR};VORN_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

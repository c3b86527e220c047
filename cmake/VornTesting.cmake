if(CMAKE_CROSSCOMPILING AND WIN32)
    # GoogleTest from Debian's source package, built for Windows with the program.
    set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The environment every test and benchmark run gets from CTest: one variable, because
# gtest_discover_tests splits a list-valued property. The sanitizers' settings are compiled into every
# test program (tests/support/sanitizer_defaults.cpp); the source folder is known at build time.
set(VORN_TEST_ENV "QT_QPA_PLATFORM=offscreen")

# vorn_add_test(<name> LABEL <unit|gui|engine|net> [GUI|SCALED] [OWN_MAIN] [TIMEOUT s] SOURCES ... LIBS ...)
# GUI tests get a QApplication on the offscreen platform, SCALED ones on an offscreen platform of two
# screens at device pixel ratios 1.5 and 2 (tests/support/scaled_screens.h), the others a
# QCoreApplication; OWN_MAIN tests make their own application object.
function(vorn_add_test name)
    cmake_parse_arguments(T "GUI;SCALED;OWN_MAIN" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    if(T_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    elseif(T_SCALED)
        target_link_libraries(${name} PRIVATE vorn_test_main_scaled)
    elseif(T_GUI)
        target_link_libraries(${name} PRIVATE vorn_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE vorn_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${T_LIBS} vorn_test_support vorn_test_defaults GTest::gtest GTest::gmock
                                          vorn_options)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    if(CMAKE_CROSSCOMPILING)
        # Run under Wine by scripts/windows/run-tests.sh, a whole program at a time, from the list
        # tests/CMakeLists.txt writes.
        set_property(GLOBAL APPEND PROPERTY VORN_TEST_PROGRAMS "${name} ${T_LABEL} ${T_TIMEOUT}")
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${VORN_TEST_ENV}")
    endif()
endfunction()

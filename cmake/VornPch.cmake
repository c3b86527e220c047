# Precompiled headers: the standard, JSON, Qt and test headers that nearly every file includes are parsed
# once for each kind of target instead of once in every file, which is most of what a file costs where it
# is compiled without sanitizers (the Windows build) and a sixth of it where it is. GCC only (mingw-w64
# too); with another compiler, or VORN_PCH off, every file parses its own headers as before.
#
# A kind's headers are compiled once, in a small object library of their own (vorn_pch_<kind>), and every
# target of that kind reuses the result; GCC then refuses a header compiled with other options
# (-Winvalid-pch, an error with VORN_WERROR), so a target whose options differ shows at once.
option(VORN_PCH "Precompile the headers that most files include (GCC)" ON)
set(VORN_PCH_ON OFF)
if(VORN_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(VORN_PCH_ON ON)
endif()

set(vorn_pch_std <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <set>
                 <string> <string_view> <utility> <vector> <nlohmann/json.hpp>)
set(vorn_pch_headers_core ${vorn_pch_std} <QtCore>)
set(vorn_pch_headers_widgets ${vorn_pch_headers_core} <QtGui> <QtWidgets>)
set(vorn_pch_headers_test_core ${vorn_pch_headers_core} <gtest/gtest.h> <gmock/gmock.h>)
set(vorn_pch_headers_test_gui ${vorn_pch_headers_widgets} <gtest/gtest.h> <gmock/gmock.h>)
set(vorn_pch_libs_core Qt6::Core nlohmann_json::nlohmann_json)
set(vorn_pch_libs_widgets Qt6::Widgets nlohmann_json::nlohmann_json)
set(vorn_pch_libs_test_core ${vorn_pch_libs_core} GTest::gtest GTest::gmock)
set(vorn_pch_libs_test_gui ${vorn_pch_libs_widgets} GTest::gtest GTest::gmock)

# vorn_pch(<target> CORE|WIDGETS|TEST_CORE|TEST_GUI): the target's files start from that kind's headers.
# CORE for the widget-free rooms (no QtGui, no QtWidgets), WIDGETS for the rest, TEST_* for test programs
# and their helpers (GoogleTest and GoogleMock besides).
function(vorn_pch target kind)
    if(NOT VORN_PCH_ON)
        return()
    endif()
    string(TOLOWER ${kind} k)
    if(NOT DEFINED vorn_pch_headers_${k})
        message(FATAL_ERROR "vorn_pch: no kind ${kind}")
    endif()
    set(host vorn_pch_${k})
    if(NOT TARGET ${host})
        add_library(${host} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
        target_link_libraries(${host} PRIVATE vorn_options ${vorn_pch_libs_${k}})
        set_target_properties(${host} PROPERTIES AUTOMOC OFF)
        target_precompile_headers(${host} PRIVATE ${vorn_pch_headers_${k}})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# One target carries the language level, warnings, sanitizers and strict Qt defines;
# every library and program links it instead of setting flags of its own.
add_library(vorn_options INTERFACE)
target_compile_features(vorn_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(vorn_options INTERFACE -Wall -Wextra -Wpedantic)
if(VORN_WERROR)
    target_compile_options(vorn_options INTERFACE -Werror)
endif()
if(VORN_SANITIZE)
    target_compile_options(vorn_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
    target_link_options(vorn_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(vorn_options INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_config.h.in
               ${CMAKE_BINARY_DIR}/generated/vorn/build_config.h @ONLY)
target_include_directories(vorn_options INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

# One target carries the language level, warnings, sanitizers and strict Qt defines;
# every library and program links it instead of setting flags of its own.
add_library(vorn_options INTERFACE)
target_compile_features(vorn_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
if(MSVC)
    # /W4 is MSVC's counterpart of -Wall -Wextra (its /Wall warns about the standard library itself).
    # /utf-8: the sources and the program's texts are UTF-8, whatever the machine's code page.
    target_compile_options(vorn_options INTERFACE /W4 /permissive- /utf-8 /Zc:__cplusplus /EHsc)
    if(VORN_WERROR)
        target_compile_options(vorn_options INTERFACE /WX)
    endif()
    if(VORN_SANITIZE)
        # MSVC has AddressSanitizer only; the undefined-behaviour checks run in the GCC and Clang builds.
        target_compile_options(vorn_options INTERFACE /fsanitize=address)
    endif()
else()
    target_compile_options(vorn_options INTERFACE -Wall -Wextra -Wpedantic)
    # GCC 12 reports -Wrestrict falsely inside std::string's inlined concatenation and assignment at -O2
    # (GCC bug 105329), which would make optimised builds noisy or, with -Werror, fail.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(vorn_options INTERFACE -Wno-restrict)
    endif()
    if(VORN_WERROR)
        target_compile_options(vorn_options INTERFACE -Werror)
    endif()
    if(VORN_SANITIZE)
        # GCC's "undefined" leaves out a double converted to an integer it does not fit, the very fault a
        # number from a site causes; it is named, and stops the program like the rest. float-divide-by-zero
        # stays out: a floating-point division by zero is defined (an infinity or NaN), and readers reject those.
        set(vorn_sanitizers address,undefined,float-cast-overflow)
        target_compile_options(vorn_options INTERFACE -fsanitize=${vorn_sanitizers} -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined,float-cast-overflow)
        target_link_options(vorn_options INTERFACE -fsanitize=${vorn_sanitizers})
    endif()
endif()
if(WIN32)
    # <windows.h> would otherwise define min and max as macros (breaking std::max) and pull in most of
    # the SDK; every Windows call here names its wide (W) form.
    target_compile_definitions(vorn_options INTERFACE NOMINMAX WIN32_LEAN_AND_MEAN UNICODE _UNICODE)
endif()
# Coverage for libFuzzer in every library the fuzz targets reach (clang only; scripts/fuzz.sh sets it).
option(VORN_FUZZ "Instrument everything for libFuzzer and drive tests/fuzz with it" OFF)
if(VORN_FUZZ)
    target_compile_options(vorn_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_compile_definitions(vorn_options INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_KEYWORDS)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_config.h.in
               ${CMAKE_BINARY_DIR}/generated/vorn/build_config.h @ONLY)
target_include_directories(vorn_options INTERFACE ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

# Several people build one folder at once, each in a fragment file of their own (<folder>/*.cmake), so
# nobody edits another's list of sources. A fragment adds its files with
#   target_sources(${VORN_TARGET} PRIVATE a.h a.cpp)
# and may add link dependencies to ${VORN_TARGET}.
#
# vorn_folder_library(<target> [SOURCES ...] [DEPS ...]): the folder's static library, made only once
# the folder has code.
function(vorn_folder_library target)
    cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
    file(GLOB frags CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    list(SORT frags)
    if(NOT frags AND NOT L_SOURCES)
        return()
    endif()
    add_library(${target} STATIC ${L_SOURCES})
    target_link_libraries(${target} PUBLIC vorn_options ${L_DEPS})
    set(VORN_TARGET ${target})
    foreach(f IN LISTS frags)
        include(${f})
    endforeach()
endfunction()

# vorn_folder_tests(): includes every test fragment of the folder; each defines its own test program.
macro(vorn_folder_tests)
    file(GLOB _frags CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    list(SORT _frags)
    foreach(_f IN LISTS _frags)
        include(${_f})
    endforeach()
endmacro()

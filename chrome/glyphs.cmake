target_sources(${VORN_TARGET} PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/glyphs.h ${CMAKE_CURRENT_LIST_DIR}/glyphs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/brand.h ${CMAKE_CURRENT_LIST_DIR}/brand.cpp)

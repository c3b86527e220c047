target_sources(${VORN_TARGET} PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/rangeslider.h ${CMAKE_CURRENT_LIST_DIR}/rangeslider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cutrange.h ${CMAKE_CURRENT_LIST_DIR}/cutrange.cpp)

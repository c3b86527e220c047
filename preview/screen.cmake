target_sources(${VORN_TARGET} PRIVATE
    storyboard.h storyboard.cpp
    sheetcache.h sheetcache.cpp
    screen.h screen.cpp
    frames.h frames.cpp)
target_link_libraries(${VORN_TARGET} PUBLIC vorn_net nlohmann_json::nlohmann_json)

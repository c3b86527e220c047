target_sources(${VORN_TARGET} PRIVATE ffmpeg.h ffmpeg.cpp)
target_link_libraries(${VORN_TARGET} PRIVATE PkgConfig::LIBZIP)

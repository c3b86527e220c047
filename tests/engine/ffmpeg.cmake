vorn_add_test(test_ffmpeg LABEL net
    SOURCES test_ffmpeg.cpp
    LIBS vorn_engine PkgConfig::LIBZIP Qt6::Core
    TIMEOUT 180)

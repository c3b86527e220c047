# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which has
# std::thread and std::mutex).
#
# VORN_WINSDK names an unpacked Windows SDK (Qt, libcurl, libzip; ../shared/winsdk); its folders join the
# search root, so the whole program finds its libraries there. Without it only Qt-free code builds
# (tests/windows). moc, rcc and uic are this machine's own: pass -DQT_HOST_PATH=/usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
# The SDK must reach the compiler checks' own projects too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORN_WINSDK)
if(VORN_WINSDK)
    list(APPEND CMAKE_FIND_ROOT_PATH ${VORN_WINSDK}/qt6 ${VORN_WINSDK}/deps)
    list(APPEND CMAKE_PREFIX_PATH ${VORN_WINSDK}/qt6 ${VORN_WINSDK}/deps)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Qt's packages load its host tools' packages from QT_HOST_PATH, outside the search root.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Title-bar buttons and the window-system calls. The Windows functions are looked up at run time, so
# nothing extra is linked on any platform.
target_sources(${VORN_TARGET} PRIVATE
    titlebutton.h titlebutton.cpp
    winsys_calls.h winsys_calls.cpp
    winsys.h winsys.cpp)
if(WIN32)
    target_sources(${VORN_TARGET} PRIVATE winsys_win.cpp)
endif()

# Drop-down lists, the info panel and the set of open pop-ups.
target_sources(${VORN_TARGET} PRIVATE
    popups.h popups.cpp
    select.h select.cpp
    menu.h menu.cpp
    infopanel.h infopanel.cpp)

# The drawing kit: image operations, the shape renderer and its caches, the Surface base, the UI fonts and
# the rounded controls built on them.
target_sources(${VORN_TARGET} PRIVATE
    imageops.h imageops.cpp
    shapes.h shapes.cpp
    fonts.h fonts.cpp
    surface.h surface.cpp
    button.h button.cpp
    entry.h entry.cpp
    chip.h chip.cpp
    toggle.h toggle.cpp
    progress.h progress.cpp)

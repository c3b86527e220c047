// Nothing of its own: the target that compiles a kind of precompiled header (cmake/VornPch.cmake).

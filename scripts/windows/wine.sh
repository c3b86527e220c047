# Sourced: Wine and the environment a program built against the Windows SDK needs under it. Takes SDK
# (the unpacked winsdk folder) and WINEPREFIX from the caller.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
# A Unix path as Wine sees it: the Unix root is drive Z:.
winpath() { printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"; }
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Qt's DLLs by the PATH; Qt finds its plugins beside them (qt6/plugins). Wine leaves out every QT_*
# variable when it hands the environment to a Windows program, so Qt's settings go through the
# prefix's registry (HKCU\Environment) or the command line instead.
export WINEPATH="$(winpath "$SDK/qt6/bin");$(winpath "$SDK/deps/bin")"

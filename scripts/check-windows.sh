#!/usr/bin/env bash
# The Windows build's checks that can run here, with Debian's mingw-w64 cross compiler and Wine:
#  1. every source file with Windows-only code compiles for Windows (the Qt headers are this machine's,
#     which hold the Windows declarations too), against a <windows.h> that defines min and max as the
#     SDK does, with the defines the real build gives (cmake/VornOptions.cmake);
#  2. the resource file and its manifest compile;
#  3. the Windows code that needs no Qt is built with GoogleTest (tests/windows) and run under Wine, once
#     under the Western and once under the Cyrillic ANSI code page.
# Wine that cannot start (no display server, a broken prefix) skips step 3 with a message; everything
# else that fails fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/windows
mkdir -p "$out"
CXX=x86_64-w64-mingw32-g++-posix
for tool in "$CXX" x86_64-w64-mingw32-windres; do
    command -v "$tool" >/dev/null || { echo "check-windows: $tool not found (scripts/deps.sh installs it)" >&2; exit 1; }
done

# The build's Windows defines, read from where the build takes them, so the two cannot drift apart.
defines=$(sed -n 's/.*target_compile_definitions(vorn_options INTERFACE \(NOMINMAX[^)]*\)).*/\1/p' cmake/VornOptions.cmake)
[[ -n $defines ]] || { echo "check-windows: no Windows defines found in cmake/VornOptions.cmake" >&2; exit 1; }
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror)
for d in $defines; do flags+=("-D$d"); done

# Headers of this machine's libraries, reached one by one: adding /usr/include itself would put glibc's
# headers before the cross compiler's own.
hdr=$out/headers
rm -rf "$hdr" && mkdir -p "$hdr/vorn"
ln -s /usr/include/x86_64-linux-gnu/qt6 "$hdr/qt6"
ln -s /usr/include/x86_64-linux-gnu/curl "$hdr/curl"
ln -s /usr/include/nlohmann "$hdr/nlohmann"
ln -s /usr/include/zip.h "$hdr/zip.h"
ln -s /usr/include/zipconf.h "$hdr/zipconf.h"
sed 's/@[A-Za-z0-9_]*@//g' cmake/build_config.h.in >"$hdr/vorn/build_config.h"
q=$hdr/qt6
includes=(-Itests/windows/sdk -I. -isystem "$hdr" -isystem "$q" -isystem "$q/QtCore" -isystem "$q/QtGui"
          -isystem "$q/QtWidgets")

mapfile -t files < <(grep -lE '_WIN32|Q_OS_WIN' -- {base,net,widgets,chrome,preview,engine,update,app}/*.cpp | sort)
for f in "${files[@]}"; do
    "$CXX" "${flags[@]}" "${includes[@]}" "$f"
done
echo "check-windows: ${#files[@]} files with Windows code compile for Windows"

version=$(sed -n 's/^project(VornDownloader VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
IFS=. read -r major minor patch <<<"$version"
sed -e "s|@VORN_ICON@|$root/resources/icon.ico|" -e "s|@VORN_MANIFEST@|$root/resources/vorn.manifest|" \
    -e "s|@PROJECT_VERSION@|$version|g" -e "s|@PROJECT_VERSION_MAJOR@|$major|g" \
    -e "s|@PROJECT_VERSION_MINOR@|$minor|g" -e "s|@PROJECT_VERSION_PATCH@|$patch|g" \
    resources/vorn.rc.in >"$out/vorn.rc"
x86_64-w64-mingw32-windres "$out/vorn.rc" -O coff -o "$out/vorn.res.o"
echo "check-windows: the resource file and manifest compile"

cmake -S tests/windows -B "$out/tests" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" >"$out/configure.log"
cmake --build "$out/tests" >"$out/build.log" || { cat "$out/build.log" >&2; exit 1; }

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [[ ! -x $wine ]]; then
    echo "check-windows: SKIPPED the Windows tests: wine64 is not installed" >&2
    exit 0
fi
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes its ANSI code page from the locale, which glibc must know: made here, not installed.
export LOCPATH=$out/locales
mkdir -p "$LOCPATH"
for l in de_DE ru_RU; do
    [[ -d $LOCPATH/$l.UTF-8 ]] || localedef -i "$l" -f UTF-8 "$LOCPATH/$l.UTF-8"
done
if ! xvfb-run -a "$wine" cmd /c exit 0 >"$out/wine-start.log" 2>&1; then
    echo "check-windows: SKIPPED the Windows tests: Wine could not start (see $out/wine-start.log)" >&2
    exit 0
fi
for run in "de_DE.UTF-8 1252" "ru_RU.UTF-8 1251"; do
    read -r locale acp <<<"$run"
    echo "check-windows: Windows tests under Wine, ANSI code page $acp"
    LC_ALL=$locale VORN_EXPECT_ACP=$acp xvfb-run -a "$wine" "$out/tests/vorn-windows-tests.exe" --gtest_brief=1
done

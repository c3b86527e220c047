#!/usr/bin/env bash
# The Windows build, made and tested here with Debian's mingw-w64 cross compiler, the Windows SDK in
# ../shared/winsdk (Qt, libcurl, libzip built for this compiler) and Wine:
#  1. the whole program, the gallery and every test program build for Windows (warnings as errors) in
#     build/win/build, which later runs reuse;
#  2. the Windows code that needs no Qt (tests/windows) and every test program run under Wine, once under
#     the Western and once under the Cyrillic ANSI code page; the tests that need the window system's own
#     fonts and drawing once more on the windows platform under Xvfb (scripts/windows/test-window.sh);
#     the engine and network programs under the Western one (scripts/windows/not-under-wine.txt names
#     those held back and why); the real window driven through a download and compared with Linux's
#     (scripts/windows/drive-window.sh);
#  3. the Windows package (scripts/windows/package.sh: the program folder, its portable ZIP and the NSIS
#     installer, in build/win/package) is made, then installed, started and uninstalled under Wine in a
#     fresh prefix (scripts/windows/test-package.sh).
# Wine that cannot start (no display server, a broken prefix) skips the runs under Wine with a message;
# everything else that fails fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build/win
mkdir -p "$out"
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres /usr/lib/qt6/libexec/moc; do
    command -v "$tool" >/dev/null || { echo "check-windows: $tool not found (scripts/deps.sh installs it)" >&2; exit 1; }
done
start=$SECONDS

# The SDK, unpacked once per archive.
archive=${VORN_WINSDK_ARCHIVE:-$root/../shared/winsdk/winsdk.tar.xz}
[[ -f $archive ]] || { echo "check-windows: no Windows SDK at $archive" >&2; exit 1; }
SDK=$out/winsdk
sum=$(sha256sum "$archive" | cut -d' ' -f1)
if [[ ! -f $SDK.sha256 || $(cat "$SDK.sha256") != "$sum" ]]; then
    rm -rf "$SDK" && tar -C "$out" -xJf "$archive" && echo "$sum" >"$SDK.sha256"
fi

# cpp-httplib for the test server: Debian's package ships its header split from a compiled library, so a
# Windows build takes the whole header from the source package of the same version, fetched once.
if [[ ! -f $out/httplib/httplib.h ]]; then
    scripts/windows/fetch-httplib.sh "$out/httplib"
fi

# ccache, where the machine has it, carries objects over to a fresh clone's build.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [[ ! -f $out/build/build.ninja ]]; then
    # -O1: the cross build compiles on the test machine's two cores every run the tree is new, and -O2
    # costs far more time there than its faster code saves in the tests.
    cmake -S . -B "$out/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" \
        -DVORN_WINSDK="$SDK" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DVORN_WERROR=ON \
        -DVORN_BUILD_BENCH=OFF -DVORN_HTTPLIB_DIR="$out/httplib" "${launcher[@]}" >"$out/configure.log" ||
        { cat "$out/configure.log" >&2; exit 1; }
fi
cmake --build "$out/build" -j2 >"$out/build.log" || { grep -v '^\[' "$out/build.log" | head -200 >&2; exit 1; }
echo "check-windows: the program, the gallery and $(grep -c . "$out/build/test-programs.txt") test programs" \
     "build for Windows ($((SECONDS - start)) s)"

pkgstart=$SECONDS
scripts/windows/package.sh "$out/build" "$SDK" "$out/package" >/dev/null
echo "check-windows: the portable ZIP and the installer are made ($((SECONDS - pkgstart)) s)"

cmake -S tests/windows -B "$out/qtfree" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" >"$out/qtfree-configure.log"
cmake --build "$out/qtfree" >"$out/qtfree-build.log" || { cat "$out/qtfree-build.log" >&2; exit 1; }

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
# Once in a heavily loaded run the Qt-free program stopped, idle, inside Wine; the run is bounded, names the
# test it stopped in, and is given one more try only for that. A failing test fails at once.
qtfree() {
    LC_ALL=$1 VORN_EXPECT_ACP=$2 timeout -k 10 300 xvfb-run -a "$wine" "$out/qtfree/vorn-windows-tests.exe" \
        >"$out/qtfree-$2.log" 2>&1
}
for run in "de_DE.UTF-8 1252" "ru_RU.UTF-8 1251"; do
    read -r locale acp <<<"$run"
    echo "check-windows: the Qt-free Windows tests under Wine, ANSI code page $acp"
    rc=0
    qtfree "$locale" "$acp" || rc=$?
    if [[ $rc -eq 124 ]]; then
        echo "check-windows: the Qt-free tests stopped responding in: $(grep '^\[ RUN' "$out/qtfree-$acp.log" | tail -1); once more" >&2
        rc=0
        qtfree "$locale" "$acp" || rc=$?
    fi
    if [[ $rc -ne 0 ]]; then
        cat "$out/qtfree-$acp.log" >&2
        exit 1
    fi
    grep -E '^\[  (PASSED|SKIPPED) ' "$out/qtfree-$acp.log"
done
scripts/windows/run-tests.sh "$out/build" "$SDK" "$out/test-logs" de_DE.UTF-8:1252 ru_RU.UTF-8:1251
# The engine and network programs reach this machine's yt-dlp, ffmpeg and loopback servers through the
# stand-ins; once, under the Western code page (their paths are ASCII, and each run costs minutes).
LABELS="engine net" scripts/windows/run-tests.sh "$out/build" "$SDK" "$out/engine-logs" de_DE.UTF-8:1252
scripts/windows/test-window.sh "$out/build" "$SDK" "$out/window-logs"
# The real window, driven through a download, against the Linux build's site and screenshots
# (scripts/test.sh builds build/test first). A Wine that hangs while the window starts gets one more try.
linux_build=${VORN_LINUX_BUILD:-$root/build/test}
drivestart=$SECONDS
# A prefix of its own, kept between runs: the settings it makes there must not reach the tests' prefix.
drive() {
    WINEPREFIX=$out/drive-prefix timeout -k 10 600 \
        scripts/windows/drive-window.sh "$out/build" "$SDK" "$linux_build" "$out/drive" 2>&1 | tee "$out/drive.log"
}
if ! drive; then
    grep -q 'the window did not appear' "$out/drive.log" || exit 1
    echo "check-windows: the window did not appear under Wine; once more" >&2
    drive || exit 1
fi
echo "check-windows: the real window under Wine, driven through a download ($((SECONDS - drivestart)) s)"
pkgstart=$SECONDS
scripts/windows/test-package.sh "$out/package"
echo "check-windows: the installer installs, runs and uninstalls under Wine ($((SECONDS - pkgstart)) s)"
echo "check-windows: done in $((SECONDS - start)) s"

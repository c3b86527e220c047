#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test. Quick when all are present.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev qt6-image-formats-plugins
    # the translations: lupdate and lrelease, and the CMake package that runs them
    qt6-l10n-tools qt6-tools-dev libgl-dev libcurl4-openssl-dev libzip-dev nlohmann-json3-dev libssl-dev
    # run time: the media engine and the programs it drives
    yt-dlp ffmpeg
    # tests and benchmarks
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev openssl
    # browser cookie stores written by the sign-in tests
    sqlite3
    # the Windows build and its checks: the cross compiler, zlib for it, this machine's Qt tools (moc, rcc,
    # uic) for the Windows SDK's Qt, Wine, the locale data for its code pages, and socat, the TLS front of
    # the test server under Wine
    g++-mingw-w64-x86-64 libz-mingw-w64-dev qt6-base-dev-tools googletest wine64 locales socat
    fonts-dejavu-core
    # Chinese, Japanese and Korean glyphs for the translations' tests and screenshots
    fonts-noto-cjk
    # the Windows package: its portable ZIP, its installer, and xwininfo to see the installed program's window
    nsis zip unzip x11-utils
    # the real window under Wine, driven by keys
    xdotool
    # the package and its checks
    dpkg-dev appstream
    # desktop notifications are tested against a private session bus
    dbus-daemon
    # looking at the program
    xvfb xauth imagemagick
    # the browser extension is tested in a real headless Chromium
    chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
    if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null)" != installed ]]; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=()
[[ $(id -u) -ne 0 ]] && SUDO=(sudo)
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test. Quick when all are present.
set -euo pipefail

PACKAGES=(
    # build
    cmake ninja-build g++ pkg-config
    # libraries
    qt6-base-dev qt6-image-formats-plugins libgl-dev libcurl4-openssl-dev libzip-dev nlohmann-json3-dev libssl-dev
    # run time: the media engine and the programs it drives
    yt-dlp ffmpeg
    # tests and benchmarks
    libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev openssl
    # browser cookie stores written by the sign-in tests
    sqlite3
    # the Windows build's checks: the cross compiler, Wine, and the locale data for its code pages
    g++-mingw-w64-x86-64 googletest wine64 locales
    fonts-dejavu-core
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

#!/usr/bin/env bash
# Builds the release configuration and makes the Debian package build/release/vorn-downloader_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF
cmake --build build/release
(cd build/release && cpack -G DEB)
ls build/release/vorn-downloader_*.deb

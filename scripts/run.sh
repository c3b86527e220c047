#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the release configuration and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORN_BUILD_TESTS=OFF -DVORN_BUILD_BENCH=OFF
cmake --build build/release --target vorn-downloader
exec build/release/app/vorn-downloader

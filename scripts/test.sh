#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the test configuration (Debug, sanitizers, warnings as
# errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_WERROR=ON
cmake --build build/test
if [[ -x scripts/check-windows.sh ]]; then
    scripts/check-windows.sh
fi
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

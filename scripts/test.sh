#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the test configuration (Debug, sanitizers, warnings as
# errors) and runs every test: Linux's with CTest, Windows' under Wine (scripts/check-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORN_SANITIZE=ON -DVORN_WERROR=ON
cmake --build build/test
windows=0
[[ -x scripts/check-windows.sh ]] && windows=1
# The Windows build runs beside the Linux tests at the lowest priority: the tests wait on children and
# servers a part of the time, and the build takes only what they leave of the cores.
build_pid=
if [[ $windows -eq 1 ]]; then
    nice -n 19 scripts/check-windows.sh build &
    build_pid=$!
fi
status=0
ctest --test-dir build/test --output-on-failure -j "$(nproc)" || status=$?
if [[ -n $build_pid ]]; then
    wait "$build_pid" || { echo "test: the Windows build failed" >&2; exit 1; }
    scripts/check-windows.sh test || status=1
fi
exit $status

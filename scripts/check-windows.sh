#!/usr/bin/env bash
# The Windows-only sources cannot be built here; the mingw-w64 cross compiler at least checks that they
# compile against the real <windows.h>. They hold no Qt types, so no Windows Qt is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
CXX=x86_64-w64-mingw32-g++
if ! command -v "$CXX" >/dev/null; then
    echo "check-windows: $CXX not found (Debian package g++-mingw-w64-x86-64)" >&2
    exit 1
fi
FILES=(chrome/winsys_win.cpp chrome/winsys_calls.cpp)
for f in "${FILES[@]}"; do
    "$CXX" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I. "$f"
done
echo "check-windows: ${#FILES[@]} files OK"

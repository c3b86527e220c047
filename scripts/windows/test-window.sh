#!/usr/bin/env bash
# The tests that need a real window system's fonts and drawing, run on Windows' own platform plugin
# (`windows`) under Wine on a display server of its own: the offscreen platform draws no text on Windows,
# so these are skipped in the offscreen runs and must pass here. Each is named by program and filter.
#   test-window.sh BUILD_DIR SDK_DIR OUT_DIR
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: test-window.sh BUILD_DIR SDK_DIR OUT_DIR" >&2; exit 2; }
mkdir -p "$3"
build=$(cd "$1" && pwd) SDK=$(cd "$2" && pwd) out=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine.sh
. "$here/wine.sh"

# program, gtest filter: the fallback face is one the window system really draws, and a text field shows
# its text in it.
checks=(
    "test_kit Fonts.*"
    "test_app_window AppWindow.TheSaveToFieldDrawsItsFolderInAFaceThatIsReallyThere"
)
status=0
for check in "${checks[@]}"; do
    read -r name filter <<<"$check"
    exe=$(find "$build/tests" -name "$name.exe" -print -quit)
    log=$out/$name.log
    rc=0
    (cd "$(dirname "$exe")" && timeout -k 10 180 xvfb-run -a -s '-screen 0 1280x1024x24' \
        "$wine" "$exe" --gtest_color=no --gtest_filter="$filter" -platform windows >"$log" 2>&1) || rc=$?
    sed -i 's/\r$//' "$log"
    passed=$(grep -c '^\[       OK \]' "$log" || true)
    skipped=$(grep -c '^\[  SKIPPED \] .* ([0-9]* ms)$' "$log" || true)
    echo "windows platform: $name $filter: $passed passed, $skipped skipped, exit $rc"
    if [[ $rc -ne 0 || $skipped -ne 0 || $passed -eq 0 ]]; then
        tail -n 40 "$log"
        status=1
    fi
done
exit $status

#!/usr/bin/env bash
# Runs every test program of the Windows build (build/win/build/test-programs.txt) under Wine on the
# offscreen platform, two at a time, once under each ANSI code page given (LOCALE:CODEPAGE ...). Prints
# each program's result, the skipped tests with their count, and the log of every failure.
# Usage: run-tests.sh BUILD_DIR SDK_DIR OUT_DIR LOCALE:CODEPAGE...
set -euo pipefail
build=$1 SDK=$2 out=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine.sh
. "$here/wine.sh"
export QT_QPA_PLATFORM=offscreen build out wine

one() { # name label timeout codepage locale
    local name=$1 label=$2 limit=$3 acp=$4 locale=$5 exe log rc=0
    exe=$(find "$build/tests" -name "$name.exe" -print -quit)
    log=$out/$acp/$name.log
    # The working folder is the program's own, as under CTest.
    (cd "$(dirname "$exe")" && LC_ALL=$locale VORN_EXPECT_ACP=$acp timeout -k 10 $((limit + 60)) \
        "$wine" "$exe" --gtest_color=no >"$log" 2>&1) || rc=$?
    echo "$rc" >"$log.rc"
}
export -f one

status=0
for run in "$@"; do
    locale=${run%%:*} acp=${run##*:}
    mkdir -p "$out/$acp"
    rm -f "$out/$acp"/*.log "$out/$acp"/*.rc
    start=$SECONDS
    grep -v '^$' "$build/test-programs.txt" |
        while read -r name label limit; do echo "$name $label $limit $acp $locale"; done |
        xargs -P 2 -L 1 bash -c 'one "$@"' _
    failed=() skipped=0
    for rcfile in "$out/$acp"/*.log.rc; do
        log=${rcfile%.rc} name=$(basename "$log" .log)
        n=$(grep -c '^\[  SKIPPED \] [A-Za-z_0-9/.]*$' "$log" || true)
        skipped=$((skipped + n))
        [[ $(cat "$rcfile") == 0 ]] || failed+=("$name")
    done
    echo "windows tests, code page $acp: $(grep -c . "$build/test-programs.txt") programs in $((SECONDS - start)) s," \
         "${#failed[@]} failed, $skipped tests skipped"
    grep -h -B1 -A0 '^\[  SKIPPED \] [A-Za-z_0-9/.]*$' "$out/$acp"/*.log | grep -v '^--$' | sed 's/^/  /' | sort -u || true
    for name in "${failed[@]}"; do
        echo "---- $name failed (exit $(cat "$out/$acp/$name.log.rc")), its log's end:"
        tail -n 60 "$out/$acp/$name.log"
        status=1
    done
done
exit $status

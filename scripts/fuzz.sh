#!/usr/bin/env bash
# Runs one fuzz target of tests/fuzz (or all of them, one after another) under libFuzzer for a number of
# seconds each. Builds in build/fuzz with clang, since libFuzzer is clang's; installs clang when missing.
# Inputs that crash are written to tests/fuzz/corpus-pending/<target>/ (move them to corpus/<target>/
# once the fault is mended, so every build replays them); the inputs libFuzzer finds interesting go to a
# scratch folder (build/fuzz/found/<target>), seeded from the committed corpus, which stays as it is.
#
#   scripts/fuzz.sh records 60     scripts/fuzz.sh all 300     scripts/fuzz.sh list
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(settings records engine_output progress manifest images archive)
target=${1:-}
seconds=${2:-60}
if [[ -z $target ]]; then
    echo "usage: scripts/fuzz.sh TARGET|all|list [SECONDS]" >&2
    exit 2
fi
if [[ $target == list ]]; then
    printf '%s\n' "${TARGETS[@]}"
    exit 0
fi

CXX=${CXX_FUZZ:-/usr/bin/clang++}
if [[ ! -x $CXX ]]; then
    sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get install -y clang libclang-rt-dev || $sudo apt-get install -y clang
fi

build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX" \
    -DVORN_FUZZ=ON -DVORN_SANITIZE=ON -DVORN_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null

if [[ $target == all ]]; then
    run=("${TARGETS[@]}")
else
    run=("$target")
fi
cmake --build "$build" --target "${run[@]/#/fuzz_}"

status=0
for t in "${run[@]}"; do
    found="$build/found/$t"
    crashes="tests/fuzz/corpus-pending/$t"
    mkdir -p "$found" "$crashes"
    before=$(ls "$crashes" | wc -l)
    echo "== $t for ${seconds}s"
    # -fork keeps going after a crash, so one fault does not hide the next; each crash is saved.
    QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$t" "$found" "tests/fuzz/corpus/$t" \
        -max_total_time="$seconds" -fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1 \
        -rss_limit_mb=4096 -timeout=20 -artifact_prefix="$crashes/" -print_final_stats=1 \
        >"$build/$t.log" 2>&1 || true
    # The last line of libFuzzer's fork mode carries the inputs run and the crashes met; then each fault.
    grep -E '^#[0-9]+' "$build/$t.log" | tail -n 1 || true
    grep -E '^(SUMMARY|==[0-9]+==ERROR)' "$build/$t.log" | sort | uniq -c || true
    after=$(ls "$crashes" | wc -l)
    if ((after > before)); then
        echo "   $((after - before)) new failing inputs in $crashes (log: $build/$t.log)"
        status=1
    fi
    rmdir "$crashes" 2>/dev/null || true
done
exit $status

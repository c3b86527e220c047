#!/usr/bin/env bash
# Runs the test programs of the Windows build (BUILD/test-programs.txt: name, label, time limit) whose
# label is in LABELS under Wine on the offscreen platform, two at a time, once under each ANSI code page
# given (LOCALE:CODEPAGE ...). Prints each code page's result, every skipped test with its reason, the
# programs held back (not-under-wine.txt, with their reasons and number of tests) and those left out by
# label, and the log's end of every failure.
# Usage: run-tests.sh BUILD_DIR SDK_DIR OUT_DIR LOCALE:CODEPAGE...   (LABELS defaults to "unit gui")
set -euo pipefail
mkdir -p "$3"
build=$(cd "$1" && pwd) SDK=$(cd "$2" && pwd) out=$(cd "$3" && pwd)
shift 3
labels=${LABELS:-unit gui}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine.sh
. "$here/wine.sh"
export build out wine
# The offscreen platform for every Qt program in the prefix (see wine.sh for why not the environment).
"$wine" reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null
# The tests' temporary folders on drive Z:, where a Windows path and the Unix one the engine prints for the
# same file name one place (the engine runs here and reports its files by their Unix paths).
mkdir -p "$out/temp"
for var in TEMP TMP; do
    "$wine" reg add 'HKCU\Environment' /v $var /t REG_EXPAND_SZ /d "$(winpath "$out/temp")" /f >/dev/null
done
# The stand-ins that start this machine's yt-dlp, ffmpeg, ffprobe, openssl and socat come first on the PATH.
WINEPATH="$(winpath "$build/forward");$WINEPATH"
# The folder a test's job names to yt-dlp as ffmpeg's is this one (ffmpeg.exe is found on the PATH), and
# yt-dlp runs here: links to this machine's ffmpeg and ffprobe beside the stand-ins let it merge and convert.
for program in ffmpeg ffprobe; do ln -sfn "$(command -v "$program")" "$build/forward/$program"; done

one() { # name limit codepage locale
    local name=$1 limit=$2 acp=$3 locale=$4 exe log=$out/$3/$1.log rc=0
    exe=$(find "$build/tests" -name "$name.exe" -print -quit)
    [[ -n $exe ]] || { echo "no $name.exe in $build/tests" >"$log"; echo 1 >"$log.rc"; return; }
    # The working folder is the program's own, as under CTest.
    (cd "$(dirname "$exe")" && LC_ALL=$locale VORN_EXPECT_ACP=$acp timeout -k 10 $((limit + 60)) \
        "$wine" "$exe" --gtest_color=no >"$log" 2>&1) || rc=$?
    sed -i 's/\r$//' "$log" # Windows line ends
    # Now and then, under load, Wine fails to start a child at all ("Process failed to start"); that
    # program gets one more run, and the run says so.
    if [[ $rc -ne 0 ]] && grep -q 'Process failed to start' "$log"; then
        echo "windows tests: $name: Wine did not start a child process; once more" >&2
        rc=0
        (cd "$(dirname "$exe")" && LC_ALL=$locale VORN_EXPECT_ACP=$acp timeout -k 10 $((limit + 60)) \
            "$wine" "$exe" --gtest_color=no >"$log" 2>&1) || rc=$?
        sed -i 's/\r$//' "$log"
    fi
    echo "$rc" >"$log.rc"
}
export -f one

# Programs that do not run under Wine yet, each with its reason (not-under-wine.txt: "name reason").
declare -A held=()
while read -r name reason; do
    [[ -n $name && $name != \#* ]] && held[$name]=$reason
done <"$here/not-under-wine.txt"

chosen=() left=() withheld=()
while read -r name label limit; do
    [[ -n $name ]] || continue
    if [[ " $labels " != *" $label "* ]]; then
        left+=("$name ($label)")
    elif [[ -n ${held[$name]:-} ]]; then
        withheld+=("$name")
    else
        chosen+=("$name $limit")
    fi
done <"$build/test-programs.txt"

status=0
for run in "$@"; do
    locale=${run%%:*} acp=${run##*:}
    mkdir -p "$out/$acp"
    rm -f "$out/$acp"/*.log "$out/$acp"/*.rc
    start=$SECONDS
    printf '%s\n' "${chosen[@]}" | while read -r name limit; do echo "$name $limit $acp $locale"; done |
        xargs -P 2 -L 1 bash -c 'one "$@"' _
    failed=() tests=0 skipped=0
    for log in "$out/$acp"/*.log; do
        name=$(basename "$log" .log)
        tests=$((tests + $(grep -c '^\[       OK \]' "$log" || true)))
        skipped=$((skipped + $(grep -c '^\[  SKIPPED \] .* ([0-9]* ms)$' "$log" || true)))
        [[ $(cat "$log.rc") == 0 ]] || failed+=("$name")
    done
    echo "windows tests, code page $acp: ${#chosen[@]} programs in $((SECONDS - start)) s: $tests passed," \
         "$skipped skipped, ${#failed[@]} programs failed"
    # A skip's reason is the line after gtest's "Skipped".
    awk '/: Skipped$/ { getline why; next } /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ { sub(/ \([0-9]+ ms\)$/, ""); print "  skipped " $4 ": " why }' \
        "$out/$acp"/*.log
    for name in "${failed[@]}"; do
        echo "---- $name failed (exit $(cat "$out/$acp/$name.log.rc")), the end of its log:"
        tail -n 60 "$out/$acp/$name.log"
        status=1
    done
done
# What is held back is named, with its reason and its number of tests.
if [[ ${#withheld[@]} -gt 0 ]]; then
    held_tests=0
    for name in "${withheld[@]}"; do
        exe=$(find "$build/tests" -name "$name.exe" -print -quit)
        n=$(cd "$(dirname "$exe")" && timeout 120 "$wine" "$exe" --gtest_list_tests 2>/dev/null | tr -d '\r' |
            grep -c '^  ' || true)
        held_tests=$((held_tests + n))
        echo "  not run under Wine: $name ($n tests): ${held[$name]}"
    done
    echo "windows tests: ${#withheld[@]} programs with $held_tests tests not run under Wine (not-under-wine.txt)"
fi
[[ ${#left[@]} -eq 0 ]] || echo "windows tests: not run under Wine (labels other than \"$labels\"): ${left[*]}"
exit $status

#!/usr/bin/env bash
# The real window under Wine: vorn-downloader.exe on Windows' own platform plugin, on a display server of
# its own, with the loopback media site (tests/fixtures, a Linux process on 127.0.0.1) and this machine's
# yt-dlp and ffmpeg reached through the stand-ins (tests/windows/forward). Driven by keys (xdotool), it
# switches to the dark theme, loads a link, shows its frame, downloads a section (checked with ffprobe)
# and quits with status 0, leaving no process behind. Its screenshots in both palettes, and the gallery drawn by
# vorn-gallery.exe, are compared with the Linux program's (scripts/windows/compare-layout.py).
#   drive-window.sh WINDOWS_BUILD SDK_DIR LINUX_BUILD OUT_DIR
# Takes WINEPREFIX from the caller.
set -euo pipefail
[[ $# -eq 4 ]] || { echo "usage: drive-window.sh WINDOWS_BUILD SDK_DIR LINUX_BUILD OUT_DIR" >&2; exit 2; }
mkdir -p "$4"
build=$(cd "$1" && pwd) SDK=$(cd "$2" && pwd) linux=$(cd "$3" && pwd) out=$(cd "$4" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine.sh
. "$here/wine.sh"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
for tool in xdotool Xvfb import ffprobe python3; do
    command -v "$tool" >/dev/null || { echo "drive-window: $tool not found (scripts/deps.sh installs it)" >&2; exit 1; }
done
site_exe=$linux/tests/fixtures/vorn-test-site
[[ -x $site_exe ]] || { echo "drive-window: no $site_exe (the Linux test build makes it)" >&2; exit 1; }

start=$SECONDS
fail() {
    echo "drive-window: FAILED: $*" >&2
    [[ -z ${display:-} ]] || import -display "$display" -window root "$out/shots/failed.png" 2>/dev/null || true
    exit 1
}
step() { echo "drive-window: $* ($((SECONDS - start)) s)"; }
rm -rf "$out/shots" && mkdir -p "$out/shots"

# Requests the site has served under a path.
hits() {
    local before n
    before=$(grep -c '^HITS ' "$out/site.out" || true)
    echo "$1" >&7
    for _ in $(seq 50); do
        if (($(grep -c '^HITS ' "$out/site.out" || true) > before)); then
            grep '^HITS ' "$out/site.out" | tail -1 | cut -d' ' -f3
            return
        fi
        sleep 0.1
    done
    echo 0
}
# Pixels of strong colour: the site's frames are colour bars, the window's palettes are pale but for
# the accent.
vivid() {
    convert "$out/shots/$1.png" -colorspace HSL -channel G -separate +channel -threshold 70% \
        -format '%[fx:int(mean*w*h)]' info:
}
# Waits up to $2 seconds for the command in $1 to succeed.
until_true() {
    local limit=$((SECONDS + $2))
    until eval "$1"; do
        ((SECONDS < limit)) || return 1
        sleep 0.5
    done
}

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT

# The loopback site, serving until its input closes.
mkfifo "$out/site.in" 2>/dev/null || true
"$site_exe" <"$out/site.in" >"$out/site.out" 2>"$out/site.log" &
pids+=($!)
exec 7>"$out/site.in"
for _ in $(seq 600); do grep -q '^PYTHONPATH=' "$out/site.out" 2>/dev/null && break; sleep 0.1; done
site=$(sed -n 's/^SITE=//p' "$out/site.out")
pythonpath=$(sed -n 's/^PYTHONPATH=//p' "$out/site.out")
[[ -n $site ]] || fail "the loopback site did not start (see $out/site.log)"
step "the loopback site at $site"

# The engine: yt-dlp.exe is the stand-in, which runs the script of its name beside it, which gives this
# machine's yt-dlp the site's extractor.
engine=$out/engine
rm -rf "$engine" && mkdir -p "$engine"
# ffmpeg and ffprobe beside them too, as stand-ins and as links to this machine's programs, so that the
# folder the program names to yt-dlp holds programs that yt-dlp, running here, can start.
for program in yt-dlp ffmpeg ffprobe; do cp "$build/forward/$program.exe" "$engine/$program.exe"; done
ln -s "$(command -v ffmpeg)" "$engine/ffmpeg"
ln -s "$(command -v ffprobe)" "$engine/ffprobe"
printf '#!/bin/sh\nPYTHONPATH=%q${PYTHONPATH:+:$PYTHONPATH} exec /usr/bin/yt-dlp "$@"\n' "$pythonpath" \
    >"$engine/yt-dlp"
export WINEPATH="$(winpath "$engine");$(winpath "$build/forward");$WINEPATH"

# A known start: no settings but the download folder, no engine upkeep beyond this machine (a closed local
# port), the window's own platform.
"$wine" reg delete 'HKCU\Environment' /v QT_QPA_PLATFORM /f >/dev/null 2>&1 || true
for var in VORN_ENGINE_RELEASE_URL VORN_DENO_RELEASE_URL; do
    "$wine" reg add 'HKCU\Environment' /v "$var" /d 'https://127.0.0.1:9/none' /f >/dev/null
done
appdata=$("$wine" winepath -u "$("$wine" cmd /c 'echo %APPDATA%' | tr -d '\r')" 2>/dev/null | tr -d '\r')
[[ -d $appdata ]] || fail "no %APPDATA% in the prefix"
settings=$appdata/VevaRoziduraro
downloads=$out/downloads
rm -rf "$settings" "$downloads" && mkdir -p "$settings" "$downloads"
printf '{"folder": "%s"}\n' "$(winpath "$downloads" | sed 's/\\/\\\\/g')" >"$settings/settings.json"
"$wineserver" -w

# The display, and the window found by its title.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1400x1100x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
shot() { import -display "$display" -window root "$out/shots/$1.png"; }
# Keys go to the focused window through XTEST, as a keyboard's would (Wine ignores sent events).
keys() { xdotool key --delay 150 "$@"; }

"$wine" "$build/app/vorn-downloader.exe" -platform windows >"$out/program.log" 2>&1 &
program=$!
win=
for _ in $(seq 600); do
    win=$(xdotool search --onlyvisible --name '^Vorn Downloader$' 2>/dev/null | head -1) && [[ -n $win ]] && break
    sleep 0.1
done
[[ -n $win ]] || fail "the window did not appear (see $out/program.log)"
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 2
shot light
step "the window is up"

# The theme: the title bar's switch (four stops back from the link box), a cross-fade to the dark palette,
# kept in the settings.
lum() { convert "$out/shots/$1.png" -trim -colorspace Gray -format '%[fx:int(mean*255)]' info:; }
keys ctrl+l shift+Tab shift+Tab shift+Tab shift+Tab space
until_true 'grep -q "\"theme\": *\"dark\"" "$settings/settings.json" 2>/dev/null' 20 ||
    fail "the dark theme was not kept in the settings: $(cat "$settings/settings.json")"
sleep 1
shot dark
((  $(lum dark) + 60 < $(lum light) )) || fail "the window did not turn dark (mean grey $(lum light) before, $(lum dark) after)"
step "the theme is switched to dark"

# Load a link: the record and the poster are fetched and the frame shown.
keys ctrl+l
xdotool type --delay 30 "$site/watch/clip"
keys Return
until_true '(( $(hits /media/poster) > 0 ))' 120 || fail "the window never asked for the poster (see $out/program.log)"
sleep 3
shot loaded
before=$(vivid light) after=$(vivid loaded)
((after > before + 3000)) || fail "no frames shown after the load ($before vivid pixels before, $after after)"
step "the link is loaded and its frames shown ($((after - before)) more vivid pixels)"

# A section, 0:01 to 0:04 of the six-second clip, by the slider's keys (the link box, then eight stops to
# the start handle), then Ctrl+Return downloads it; the file must hold just that section.
keys ctrl+l
for _ in $(seq 8); do keys Tab; done
keys Right Tab Left Left
sleep 1
shot section
keys ctrl+Return
file=
found_file() {
    file=$(find "$downloads" -maxdepth 1 -type f \( -name '*.mp4' -o -name '*.mkv' -o -name '*.webm' \) | head -1)
    [[ -n $file ]] && ! ls "$downloads" | grep -q -E '\.part|\.ytdl|\.temp|\.f[0-9]'
}
until_true found_file 180 || fail "no file was downloaded into $downloads: $(ls "$downloads")"
sleep 2
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$file")
streams=$(ffprobe -v error -show_entries stream=codec_type -of csv=p=0 "$file" | sort | tr '\n' ' ')
python3 -c "import sys; d=float('$duration'); sys.exit(0 if abs(d - 3.0) < 0.35 else 1)" ||
    fail "the section $file lasts $duration s, not 3"
[[ $streams == "audio video " ]] || fail "the section $file holds \"$streams\", not audio and video"
shot downloaded
step "the section is downloaded: $(basename "$file"), $duration s of $streams"

# Quit by the title bar's Close (one stop back from the link box): status 0, and nothing left running.
keys ctrl+l shift+Tab space
rc=0
timeout 60 tail --pid="$program" -f /dev/null || fail "the program did not end within 60 s of Close"
wait "$program" || rc=$?
((rc == 0)) || fail "the program ended with status $rc (see $out/program.log)"
timeout 30 "$wineserver" -w || fail "Wine still runs something 30 s after the program ended"
left=$(ps -eo pid=,args= | grep -F -e "$engine" -e vorn-downloader.exe | grep -v grep || true)
[[ -z $left ]] || fail "left running after the quit: $left"
step "the program quit with status 0 and left nothing running"

# The Linux program in the same two states, on a display of its own of the same size, for the comparison.
lhome=$out/linux-home
rm -rf "$lhome" && mkdir -p "$lhome/.config/VevaRoziduraro" "$lhome/run" && chmod 700 "$lhome/run"
printf '{"folder": "%s"}\n' "$downloads" >"$lhome/.config/VevaRoziduraro/settings.json"
ldisplay=:$((200 + RANDOM % 100))
Xvfb "$ldisplay" -screen 0 1400x1100x24 -nolisten tcp >"$out/xvfb-linux.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do DISPLAY=$ldisplay xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$lhome XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_RUNTIME_DIR=$lhome/run DISPLAY=$ldisplay ASAN_OPTIONS=detect_leaks=0 \
    VORN_ENGINE_RELEASE_URL=https://127.0.0.1:9/none VORN_DENO_RELEASE_URL=https://127.0.0.1:9/none \
    "$linux/app/vorn-downloader" -platform xcb >"$out/program-linux.log" 2>&1 &
lprogram=$!
pids+=($lprogram)
win=
for _ in $(seq 600); do
    win=$(DISPLAY=$ldisplay xdotool search --onlyvisible --name '^Vorn Downloader$' 2>/dev/null | head -1) &&
        [[ -n $win ]] && break
    sleep 0.1
done
[[ -n $win ]] || fail "the Linux window did not appear (see $out/program-linux.log)"
export DISPLAY=$ldisplay display=$ldisplay
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 2
shot linux-light
keys ctrl+l shift+Tab shift+Tab shift+Tab shift+Tab space
sleep 2
shot linux-dark
keys ctrl+l shift+Tab space
timeout 60 tail --pid="$lprogram" -f /dev/null || fail "the Linux program did not end within 60 s of Close"

# The gallery, drawn by each platform.
(cd "$out" && timeout 120 "$wine" "$build/tools/gallery/vorn-gallery.exe" -platform windows \
    "$(winpath "$out/shots/gallery-windows.png")" >"$out/gallery.log" 2>&1) || fail "vorn-gallery.exe failed (see $out/gallery.log)"
# The Linux build is the test build, with sanitizers: a leak in a system library at exit is not this
# comparison's business.
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen timeout 120 "$linux/tools/gallery/vorn-gallery" "$out/shots/gallery-linux.png" \
    >>"$out/gallery.log" 2>&1 || fail "the Linux gallery failed (see $out/gallery.log)"

status=0
for pair in "light linux-light" "dark linux-dark"; do
    read -r a b <<<"$pair"
    python3 "$here/compare-layout.py" "$out/shots/$a.png" "$out/shots/$b.png" || status=1
done
# The gallery page is as high as its rows of text, which the two platforms' fonts make a little different.
python3 "$here/compare-layout.py" --common-height "$out/shots/gallery-windows.png" "$out/shots/gallery-linux.png" ||
    status=1
((status == 0)) || fail "the Windows and Linux layouts differ (screenshots in $out/shots)"
step "the window in both palettes and the gallery lay out as on Linux"

#!/usr/bin/env bash
# Builds the Debian package from a build tree, checks its fields and files, unpacks it into a scratch root
# and runs the unpacked program.
#   check_package.sh <build tree> <scratch folder>
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack did not make a package"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$work/out/vorn-downloader_${version}_${arch}.deb"
[[ -f $deb ]] || fail "no $(basename "$deb") among: $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == vorn-downloader ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
# Computed from the program's shared libraries, plus what it runs or loads rather than links.
for dep in libqt6widgets6 libcurl4 libzip4 ffmpeg qt6-qpa-plugins; do
    [[ $depends == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done
[[ $(field Recommends) == *yt-dlp* ]] || fail "yt-dlp is not recommended: $(field Recommends)"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
expect=(./usr/bin/vorn-downloader
        ./usr/share/applications/VornApps.VevaRoziduraro.desktop
        ./usr/share/metainfo/org.vornapps.VevaRoziduraro.metainfo.xml
        ./usr/share/man/man1/vorn-downloader.1.gz
        ./usr/share/vorn-downloader/icon.ico
        ./usr/share/icons/hicolor/scalable/apps/vorn-downloader.svg)
# The browser extension's host manifests, for Firefox and for the Chromium family.
hosts=(./usr/lib/mozilla/native-messaging-hosts/vornapps.vevaroziduraro.json
       ./etc/chromium/native-messaging-hosts/vornapps.vevaroziduraro.json
       ./etc/opt/chrome/native-messaging-hosts/vornapps.vevaroziduraro.json
       ./etc/opt/edge/native-messaging-hosts/vornapps.vevaroziduraro.json)
expect+=("${hosts[@]}")
for s in 16 24 32 48 64 128 256; do
    expect+=("./usr/share/icons/hicolor/${s}x${s}/apps/vorn-downloader.png")
done
for f in "${expect[@]}"; do
    grep -qxF "$f" <<<"$files" || fail "the package lacks $f"
done
# Nothing from the build tree's development programs or tests.
if grep -E 'gallery|bench|test_' <<<"$files"; then fail "the package carries development files"; fi

root="$work/root"
dpkg-deb -x "$deb" "$root"
for s in 16 48 256; do
    identify -format '%wx%h' "$root/usr/share/icons/hicolor/${s}x${s}/apps/vorn-downloader.png" | grep -qx "${s}x${s}" ||
        fail "the ${s}x${s} icon has another size"
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.vornapps.VevaRoziduraro.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log" >&2; fail "the AppStream file does not validate"; }
zcat "$root/usr/share/man/man1/vorn-downloader.1.gz" | grep -q '^\.SH OPTIONS' || fail "the manual page is empty"

for h in "${hosts[@]}"; do
    python3 - "$root/$h" <<'PY' || fail "$h is not the program's host manifest"
import json, sys
m = json.load(open(sys.argv[1]))
assert m["name"] == "vornapps.vevaroziduraro" and m["type"] == "stdio", m
assert m["path"] == "/usr/bin/vorn-downloader", m["path"]
allowed = m.get("allowed_extensions") or m.get("allowed_origins")
assert allowed in (["vorn-downloader@vornapps.vevaroziduraro"],
                   ["chrome-extension://ghdeflnjlnbkpcjpomllglocomkbocdj/"]), allowed
PY
done
grep -qx 'Exec=vorn-downloader %U' "$root/usr/share/applications/VornApps.VevaRoziduraro.desktop" ||
    fail "the desktop entry does not pass links to the program"

out=$(timeout 20 "$root/usr/bin/vorn-downloader" --version) || fail "the unpacked program's --version failed"
[[ $out == *"$version"* ]] || fail "--version printed '$out'"
echo "package ok: $(basename "$deb")"

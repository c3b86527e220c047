#!/usr/bin/env bash
# The Windows installer, tested under Wine in a prefix of its own made for the run: a silent install for
# the current user, the files, Start menu entry and registry keys it leaves, the installed program
# answering --version and showing its window on the windows platform, then a silent uninstall that must
# take all of that away again and leave the user's settings and downloads where they were; the program
# from the portable ZIP answering too; and an install and uninstall for every user (/ALLUSERS).
#   test-package.sh PACKAGE_DIR
# PACKAGE_DIR is package.sh's output. Runs under a display server of its own (xvfb-run).
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: test-package.sh PACKAGE_DIR" >&2; exit 2; }
pkg=$(realpath "$1")
folder="$pkg/Vorn Downloader"
setup=$(find "$pkg" -maxdepth 1 -name 'vorn-downloader-*-setup.exe' -print -quit)
[[ -n $setup && -d $folder ]] || { echo "test-package: no installer in $pkg (package.sh makes it)" >&2; exit 1; }
version=${setup##*/vorn-downloader-}
version=${version%-setup.exe}

for tool in xvfb-run xwininfo unzip; do
    command -v "$tool" >/dev/null || { echo "test-package: $tool not found (scripts/deps.sh installs it)" >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/vorn-package-prefix.XXXXXX)
logs=$pkg/test-logs
rm -rf "$logs" && mkdir -p "$logs"
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

fail() { echo "test-package: FAILED: $*" >&2; exit 1; }
step() { echo "test-package: $* ($((SECONDS - start)) s)"; }
start=$SECONDS

# A Windows path as this machine sees it, and the value of a registry entry (empty when missing).
unixpath() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
regvalue() {
    # Under load Wine's reg now and then answers nothing at all; an empty answer is asked once more.
    local v="" try
    for try in 1 2 3; do
        v=$({ "$wine" reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
            sed -n "s/^ *$2 *REG_[A-Z_]* *//p")
        [[ -z $v ]] || break
        sleep 1
    done
    printf '%s\n' "$v"
}
regdefault() {
    { "$wine" reg query "$1" /ve 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^ *(Default) *REG_[A-Z_]* *//p"
}
regkey_exists() { "$wine" reg query "$1" >/dev/null 2>&1; }

"$wine" wineboot --init >"$logs/wineboot.log" 2>&1 || fail "Wine could not make a prefix (see $logs/wineboot.log)"
"$wineserver" -w
# The program must reach nothing outside this machine: its engine upkeep goes to a closed local port.
# Wine hands a Windows program the variables of the prefix's HKCU\Environment.
for var in VORN_ENGINE_RELEASE_URL VORN_DENO_RELEASE_URL; do
    "$wine" reg add 'HKCU\Environment' /v "$var" /d 'https://127.0.0.1:9/none' /f >/dev/null
done
"$wineserver" -w
appdata=$(unixpath "$("$wine" cmd /c 'echo %APPDATA%' | tr -d '\r')")
localappdata=$(unixpath "$("$wine" cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")
[[ -d $appdata && -d $localappdata ]] || fail "the fresh prefix has no per-user folders"
step "a fresh Wine prefix"

# Install, silently, for this user.
"$wine" "$setup" /S >"$logs/install.log" 2>&1 || fail "the installer ended with status $? (see $logs/install.log)"
"$wineserver" -w
inst="$localappdata/Programs/Vorn Downloader"
[[ -d $inst ]] || fail "nothing was installed in $inst"
missing=$(cd "$folder" && find . -type f | while read -r f; do cmp -s "$f" "$inst/$f" || echo "$f"; done)
[[ -z $missing ]] || fail "installed files missing or different: $missing"
[[ -f $inst/Uninstall.exe ]] || fail "no Uninstall.exe in $inst"
shortcut="$appdata/Microsoft/Windows/Start Menu/Programs/Vorn Downloader.lnk"
[[ -f $shortcut ]] || fail "no Start menu entry at $shortcut"

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VornDownloader'
instwin=$("$wine" cmd /c 'echo %LOCALAPPDATA%\Programs\Vorn Downloader' | tr -d '\r')
declare -A want=(
    [DisplayName]="Vorn Downloader"
    [DisplayVersion]="$version"
    [Publisher]="VevaRoziduraro"
    [DisplayIcon]="$instwin\\vorn-downloader.exe,0"
    [InstallLocation]="$instwin"
    [UninstallString]="\"$instwin\\Uninstall.exe\""
    [QuietUninstallString]="\"$instwin\\Uninstall.exe\" /S"
    [NoModify]=0x1
    [NoRepair]=0x1
)
for name in "${!want[@]}"; do
    got=$(regvalue "$key" "$name")
    [[ $got == "${want[$name]}" ]] || fail "$key $name is '$got', not '${want[$name]}'"
done
size=$(regvalue "$key" EstimatedSize)
[[ $size =~ ^0x[0-9a-f]+$ ]] && ((size > 1000)) || fail "$key EstimatedSize is '$size'"
hosts=(
    'HKCU\Software\Mozilla\NativeMessagingHosts\vornapps.vevaroziduraro=firefox.json'
    'HKCU\Software\Google\Chrome\NativeMessagingHosts\vornapps.vevaroziduraro=chromium.json'
    'HKCU\Software\Chromium\NativeMessagingHosts\vornapps.vevaroziduraro=chromium.json'
    'HKCU\Software\Microsoft\Edge\NativeMessagingHosts\vornapps.vevaroziduraro=chromium.json'
)
for host in "${hosts[@]}"; do
    hkey=${host%=*}
    got=$(regdefault "$hkey")
    if [[ -f $folder/native-messaging/${host#*=} ]]; then
        [[ $got == "$instwin\\native-messaging\\${host#*=}" ]] || fail "$hkey names '$got'"
    else
        ! regkey_exists "$hkey" || fail "$hkey is written without a manifest in the package"
    fi
done
step "installed for the user: $(cd "$inst" && find . -type f | wc -l) files, the Start menu entry, the uninstall entry"

# The installed program answers from its own folder, with nothing but what the installer put there.
out=$("$wine" "$inst/vorn-downloader.exe" --version 2>&1 | tr -d '\r') || fail "--version ended with status $?: $out"
[[ $out == *"$version"* ]] || fail "--version answered '$out', without $version"
step "--version answers: $out"

# The portable ZIP runs from wherever it is unpacked, the same way.
portable=$WINEPREFIX/drive_c/portable
unzip -q "$pkg/vorn-downloader-$version-windows-x64.zip" -d "$portable"
out=$("$wine" "$portable/Vorn Downloader/vorn-downloader.exe" --version 2>&1 | tr -d '\r') ||
    fail "the portable program's --version ended with status $?: $out"
[[ $out == *"$version"* ]] || fail "the portable program's --version answered '$out', without $version"
step "the portable ZIP's program answers too"

# Its window, on the windows platform; closed as a user closes it, it quits cleanly. The Wine session
# of the commands before, which has no display, must be over first, or the program joins it.
"$wineserver" -w
xvfb-run -a -s '-screen 0 1280x800x24' bash -c '
    "$1" "$2" >"$3/window.log" 2>&1 &
    program=$!
    for _ in $(seq 1 360); do
        if xwininfo -root -tree | grep -q "\"Vorn Downloader\""; then
            xwininfo -root -tree | grep "\"Vorn Downloader\"" >"$3/window-found.txt"
            sleep 2
            import -window root "$3/window.png" 2>/dev/null || true
            "$1" taskkill /im vorn-downloader.exe >>"$3/window.log" 2>&1
            for _ in $(seq 1 100); do
                kill -0 "$program" 2>/dev/null || { wait "$program"; exit $?; }
                sleep 0.2
            done
            echo "the window was closed but the program did not quit" >&2
            kill "$program"
            exit 3
        fi
        kill -0 "$program" 2>/dev/null || { echo "the program ended before its window appeared" >&2; exit 4; }
        sleep 0.25
    done
    xwininfo -root -tree >"$3/windows.txt"
    echo "no window titled Vorn Downloader appeared in 90 s (the windows there: $3/windows.txt)" >&2
    kill "$program"
    exit 5
' _ "$wine" "$inst/vorn-downloader.exe" "$logs" 2>"$logs/window-check.log" ||
    fail "the installed program's window: $(cat "$logs/window-check.log") (see $logs/window.log)"
"$wineserver" -w
step "its window appears and it quits when closed"

# What belongs to the user (the settings, and the downloads, which a per-user install saves in its own
# downloads folder by default), and what the program itself put beside it (the engine and ffmpeg it
# fetches).
settings_dir="$appdata/VevaRoziduraro"
mkdir -p "$settings_dir" "$inst/downloads" "$inst/engine" "$inst/ffmpeg"
echo '{"version": 1, "marker": "the user'"'"'s own"}' >"$settings_dir/settings.json"
echo "a download" >"$inst/downloads/clip.mp4"
echo "engine" >"$inst/engine/yt-dlp.exe"
echo "ffmpeg" >"$inst/ffmpeg/ffmpeg.exe"

# The uninstaller copies itself away and returns at once: the wine server says when it is done.
"$wine" "$inst/Uninstall.exe" /S >"$logs/uninstall.log" 2>&1 || fail "the uninstaller ended with status $?"
"$wineserver" -w
left=$(cd "$inst" 2>/dev/null && find . -mindepth 1 | sort | tr '\n' ' ') || left="nothing, not even the downloads"
[[ $left == "./downloads ./downloads/clip.mp4 " ]] || fail "the uninstaller left in $inst: $left"
[[ ! -e $shortcut ]] || fail "the uninstaller left the Start menu entry"
regkey_exists "$key" && fail "the uninstaller left $key"
for host in "${hosts[@]}"; do
    ! regkey_exists "${host%=*}" || fail "the uninstaller left ${host%=*}"
done
grep -q "the user's own" "$settings_dir/settings.json" 2>/dev/null || fail "the uninstaller took the user's settings"
step "uninstalled: nothing left but the user's settings and downloads"

# For every user of the machine: Wine's user counts as an administrator, so /ALLUSERS goes through here.
"$wine" "$setup" /S /ALLUSERS >"$logs/install-all.log" 2>&1 || fail "the per-machine install ended with status $?"
"$wineserver" -w
programfiles=$("$wine" cmd /c 'echo %ProgramFiles%' | tr -d '\r')
common_appdata=$(unixpath "$("$wine" cmd /c 'echo %ProgramData%' | tr -d '\r')")
inst=$(unixpath "$programfiles\\Vorn Downloader")
[[ -f $inst/vorn-downloader.exe && -f $inst/Uninstall.exe ]] || fail "nothing was installed in $inst for every user"
shortcut="$common_appdata/Microsoft/Windows/Start Menu/Programs/Vorn Downloader.lnk"
[[ -f $shortcut ]] || fail "no Start menu entry for every user at $shortcut"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VornDownloader'
want="\"$programfiles\\Vorn Downloader\\Uninstall.exe\" /S /ALLUSERS"
got=$(regvalue "$key" QuietUninstallString)
[[ $got == "$want" ]] || fail "$key QuietUninstallString is '$got', not '$want'"
"$wine" "$inst/Uninstall.exe" /S /ALLUSERS >"$logs/uninstall-all.log" 2>&1 || fail "the per-machine uninstaller ended with status $?"
"$wineserver" -w
[[ ! -e $inst ]] || fail "the per-machine uninstaller left $inst"
[[ ! -e $shortcut ]] || fail "the per-machine uninstaller left the Start menu entry"
regkey_exists "$key" && fail "the per-machine uninstaller left $key"
step "installed for every user into $programfiles and uninstalled again"

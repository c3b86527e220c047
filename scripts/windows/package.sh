#!/usr/bin/env bash
# The Windows package from a built Windows tree: the program folder (the program, the SDK's DLLs it loads,
# the Qt plugins it needs and a qt.conf that points Qt at them), the portable ZIP of that folder, and the
# NSIS installer made from the same folder.
#   package.sh BUILD_DIR SDK OUT_DIR
# Leaves OUT_DIR/Vorn Downloader/ (the folder), OUT_DIR/vorn-downloader-VERSION-windows-x64.zip and
# OUT_DIR/vorn-downloader-VERSION-setup.exe, and prints the two files' paths.
set -euo pipefail
[[ $# -eq 3 ]] || { echo "usage: package.sh BUILD_DIR SDK OUT_DIR" >&2; exit 2; }
build=$(realpath "$1")
SDK=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
root=$(realpath "$(dirname "$0")/../..")
for tool in makensis zip x86_64-w64-mingw32-objdump; do
    command -v "$tool" >/dev/null || { echo "package: $tool not found (scripts/deps.sh installs it)" >&2; exit 1; }
done

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "package: no project version in $build/CMakeCache.txt" >&2; exit 1; }

# The installed tree, flattened: Windows programs keep everything in their own folder, and the program
# looks for its icon beside itself.
dir="$out/Vorn Downloader"
stage=$out/stage
rm -rf "$dir" "$stage"
cmake --install "$build" --prefix "$stage" --strip >"$out/install.log"
mkdir -p "$dir"
cp "$stage/bin/vorn-downloader.exe" "$stage/share/vorn-downloader/icon.ico" "$dir/"
# The browsers' native-messaging manifests, where the build installs them.
for manifest in firefox.json chromium.json; do
    found=$(find "$stage" -path "*native-messaging/$manifest" -print -quit)
    if [[ -n $found ]]; then
        mkdir -p "$dir/native-messaging"
        cp "$found" "$dir/native-messaging/"
    fi
done
rm -rf "$stage"

# Plugins: the window system, the image formats the preview reads (PNG is built into Qt) and the styles.
for plugin in platforms/qwindows imageformats/qjpeg imageformats/qgif imageformats/qico imageformats/qwebp \
              styles/qwindowsvistastyle; do
    src=$SDK/qt6/plugins/$plugin.dll
    if [[ -f $src ]]; then
        mkdir -p "$dir/$(dirname "$plugin")"
        cp "$src" "$dir/$plugin.dll"
    elif [[ $plugin == platforms/* ]]; then
        echo "package: $src is missing from the SDK" >&2
        exit 1
    fi
done
printf '[Paths]\nPrefix=.\nPlugins=.\n' >"$dir/qt.conf"

# Every DLL the program and its plugins import, followed through the DLLs' own imports, taken from the
# SDK; what the SDK does not have is Windows' own.
queue=("$dir/vorn-downloader.exe")
while IFS= read -r -d '' f; do queue+=("$f"); done < <(find "$dir" -mindepth 2 -name '*.dll' -print0)
declare -A seen=()
while [[ ${#queue[@]} -gt 0 ]]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [[ -n ${seen[$key]:-} ]] && continue
        seen[$key]=1
        for bin in "$SDK/qt6/bin" "$SDK/deps/bin"; do
            match=$(find "$bin" -maxdepth 1 -iname "$name" -print -quit)
            if [[ -n $match ]]; then
                cp "$match" "$dir/"
                queue+=("$dir/$(basename "$match")")
                break
            fi
        done
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r')
done

zipfile=$out/vorn-downloader-$version-windows-x64.zip
rm -f "$zipfile"
(cd "$out" && zip -qr -X "$zipfile" "Vorn Downloader")

# The installer's file list, written from the folder so that the uninstaller removes exactly what was
# installed, and nothing a user or the program itself put beside it.
list=$out/files.nsh
{
    echo '!macro VORN_INSTALL_FILES'
    (cd "$dir" && find . -type d | sort) | while read -r d; do
        rel=${d#.}; rel=${rel#/}
        echo "  SetOutPath \"\$INSTDIR${rel:+\\${rel//\//\\}}\""
        (cd "$dir/$d" && find . -maxdepth 1 -type f | sort) | while read -r f; do
            echo "  File \"$dir/${rel:+$rel/}${f#./}\""
        done
    done
    echo '!macroend'
    echo '!macro VORN_REMOVE_FILES'
    (cd "$dir" && find . -type f | sort) | while read -r f; do
        f=${f#./}
        echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$dir" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
        d=${d#./}
        echo "  RMDir \"\$INSTDIR\\${d//\//\\}\""
    done
    echo '!macroend'
} >"$list"

setup=$out/vorn-downloader-$version-setup.exe
rm -f "$setup"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSOURCE_DIR="$dir" -DOUT_FILE="$setup" \
    -DICON="$root/resources/icon.ico" -DFILES="$list" "$root/resources/windows/installer.nsi" >"$out/makensis.log" ||
    { cat "$out/makensis.log" >&2; exit 1; }
echo "$zipfile"
echo "$setup"

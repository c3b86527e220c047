#!/usr/bin/env bash
# Puts cpp-httplib's whole header (declarations and code) into the folder given, from Debian's source
# package of the installed version. When apt knows no source packages yet, the machine's own package
# entries are repeated for sources, so the same mirror serves them.
set -euo pipefail
dest=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
cd "$t"
if ! apt-get source -q cpp-httplib >/dev/null 2>&1; then
    SUDO=()
    [[ $(id -u) -ne 0 ]] && SUDO=(sudo)
    list=/etc/apt/sources.list.d/vorn-sources.sources
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [[ -f $f && $f != "$list" ]] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$f" && echo
        done
        if [[ -f /etc/apt/sources.list ]]; then
            sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list
        fi
    } >"$t/sources"
    # One-line entries go to a .list file of their own; deb822 stanzas to a .sources file.
    grep -v '^deb-src ' "$t/sources" | "${SUDO[@]}" tee "$list" >/dev/null
    grep '^deb-src ' "$t/sources" | "${SUDO[@]}" tee /etc/apt/sources.list.d/vorn-sources.list >/dev/null || true
    "${SUDO[@]}" apt-get update -q >/dev/null
    apt-get source -q cpp-httplib >/dev/null
fi
mkdir -p "$dest"
cp cpp-httplib-*/httplib.h "$dest/"

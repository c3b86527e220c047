#!/usr/bin/env bash
# Puts cpp-httplib's whole header (declarations and code) into the folder given, from Debian's source
# package of the installed version, adding Debian's source entry to apt when it is missing.
set -euo pipefail
dest=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
cd "$t"
if ! apt-get source -q cpp-httplib >/dev/null 2>&1; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        >/etc/apt/sources.list.d/debian-src.sources
    apt-get update -q >/dev/null
    apt-get source -q cpp-httplib >/dev/null
fi
mkdir -p "$dest"
cp cpp-httplib-*/httplib.h "$dest/"

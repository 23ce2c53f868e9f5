#!/usr/bin/env bash
# Qt for Windows, outside the checkout, in the user's cache folder.
#   scripts/windows/qt-mingw.sh --path      prints its folder
#   scripts/windows/qt-mingw.sh --install   puts it there: unpacked from the project's shared folder
#                                           (../shared/windows/) where there is one, otherwise built
#                                           from Debian's own Qt source (about 30 minutes on two
#                                           cores; needs root for apt-get)
set -euo pipefail
cd "$(dirname "$0")/../.."

name=qt-6.4.2-mingw-x86_64
cache=${SUNVEIL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sunveil}

# apt-get source needs source entries; a machine with only binary ones gets the same archives
# and suites for sources.
add_source_entries() {
    if grep -hqsE '^deb-src |^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
        return
    fi
    local as_root=()
    [[ $(id -u) -ne 0 ]] && as_root=(sudo)
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        sed 's/^deb /deb-src /' | "${as_root[@]}" tee /etc/apt/sources.list.d/sunveil-sources.list
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" |
            "${as_root[@]}" tee "/etc/apt/sources.list.d/sunveil-$(basename "$file")" >/dev/null
    done
    "${as_root[@]}" apt-get update
}

case "${1:-}" in
--path)
    echo "$cache/$name"
    ;;
--install)
    mkdir -p "$cache"
    archive=../shared/windows/$name.tar.xz
    if [[ ! -f $archive ]]; then
        add_source_entries
        scripts/windows/build-qt-mingw.sh "$cache/qt-build"
        archive=$cache/qt-build/$name.tar.xz
    fi
    rm -rf "${cache:?}/$name"
    tar -C "$cache" -xJf "$archive"
    ;;
*)
    echo "usage: $0 --path | --install" >&2
    exit 2
    ;;
esac

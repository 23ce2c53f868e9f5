#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR and checks it as a packager would: the layout,
# desktop-file-validate, appstreamcli, man, then builds the Debian package and runs lintian on it.
#   check-install.sh BUILD-DIR APP-ID HELP-APP-ID VERSION
set -euo pipefail

build=$1
app_id=$2
help_id=$3
version=$4

work=$(mktemp -d /tmp/sunveil-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli man lintian dpkg-deb dpkg-shlibdeps file cpack; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh --test" >&2; exit 1; }
done

echo "== cmake --install into a temporary DESTDIR, prefix /usr"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
usr="$work/root/usr"

expected=(
    bin/sunveil bin/sunveil-help
    "share/applications/$app_id.desktop" "share/applications/$help_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    share/man/man1/sunveil.1.gz share/man/man1/sunveil-help.1.gz
    share/doc/sunveil/copyright share/doc/sunveil/changelog.gz
    share/sunveil/Help/index.html share/sunveil/Help/Uninistall.html share/sunveil/Help/help.css
)
for file in "${expected[@]}"; do
    [[ -f "$usr/$file" ]] || fail "not installed: $file"
done

echo "== icons"
for id in "$app_id" "$help_id"; do
    for size in 16 22 24 32 48 64 128 256; do
        icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
            fail "$icon: $(file -b "$icon" 2>&1)"
    done
    svg="$usr/share/icons/hicolor/scalable/apps/$id.svg"
    file -b "$svg" | grep -q "SVG" || fail "$svg: $(file -b "$svg" 2>&1)"
done

echo "== desktop-file-validate"
for entry in "$usr/share/applications/"*.desktop; do
    if ! out=$(desktop-file-validate "$entry" 2>&1) || [[ -n "$out" ]]; then
        fail "desktop-file-validate $(basename "$entry"): $out"
    fi
done
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the menu entry's icon"

echo "== appstreamcli validate --no-net"
if ! out=$(appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    grep -q '^[EW]:' <<<"$out"; then
    fail "appstreamcli: $out"
fi
echo "$out"

echo "== man -l"
for page in sunveil sunveil-help; do
    file="$usr/share/man/man1/$page.1.gz"
    MANWIDTH=80 man -l "$file" >"$work/$page.txt" 2>"$work/$page.err" || fail "man -l $page"
    grep -q "^NAME" "$work/$page.txt" || fail "$page.1 has no NAME section"
    # What lintian asks of a manual page: groff has nothing to say about it.
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" \
        >/dev/null 2>"$work/$page.warnings" || true
    [[ -s "$work/$page.warnings" ]] && fail "$page.1: $(cat "$work/$page.warnings")"
done
head -3 "$work/sunveil.txt"

echo "== the installed program answers"
[[ "$(env -u DISPLAY "$usr/bin/sunveil" --version)" == "Sunveil $version" ]] ||
    fail "sunveil --version"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(find "$work/package" -maxdepth 1 -name "sunveil_${version}_*.deb" | head -1)
if [[ -z "$deb" ]]; then
    fail "no sunveil_${version}_<arch>.deb"
else
    echo "$(basename "$deb")"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for dependency in libqt6widgets6 qt6-qpa-plugins fonts-wine fonts-liberation2 fonts-dejavu-core; do
        grep -q "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
    done
    dpkg-deb -x "$deb" "$work/deb"
    for binary in sunveil sunveil-help; do
        file -b "$work/deb/usr/bin/$binary" | grep -q "pie executable.*, stripped" ||
            fail "$binary: $(file -b "$work/deb/usr/bin/$binary")"
    done

    echo "== lintian"
    lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian"
    grep -v '^running with root privileges' "$work/lintian.txt" || true
    grep -q '^[EW]: ' "$work/lintian.txt" && fail "lintian reported errors or warnings"
fi

if [[ $failures -ne 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Installed tree and package are fine."

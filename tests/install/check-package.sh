#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its depends and files, runs lintian on it (no error
# or warning tag may remain), validates the desktop entry and the AppStream metainfo, and runs the unpacked
# program on an unpacked sample (the command line, and the chart command through the window module from its
# installed place).
# Usage: check-package.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/package/kestrila_*.deb)
[ -f "${debs[0]}" ] || fail "no kestrila_*.deb"
deb=${debs[0]}
size=$(stat -c %s "$deb")
echo "package: $(basename "$deb"), $size bytes"
# Schools copy it onto many machines: stripped, it is well under a megabyte. (An instrumented or unoptimised
# build's package is larger: its test leaves the size out.)
if [ "${KESTRILA_PACKAGE_SIZE_CHECK:-1}" = 1 ]; then
    [ "$size" -lt 1048576 ] || fail "the package has $size bytes"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for d in libqt6widgets6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6 qt6-qpa-plugins fonts-ipafont-gothic \
         qt6-translations-l10n; do
    sed 's/, /\n/g' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$d" || fail "Depends lacks $d"
done

dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' | sort >"$work/files"
cat "$work/files"
id=org.kestrila.Kestrila
expected=(/usr/bin/kestrila /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/doc/kestrila/copyright
          /usr/share/doc/kestrila/changelog.gz /usr/share/man/man1/kestrila.1.gz
          /usr/share/man/ja/man1/kestrila.1.gz)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for name in heights sprint50m handspan temperature books; do
    expected+=("/usr/share/kestrila/examples/$name.dat" "/usr/share/kestrila/examples/$name.prob")
done
# The browser edition's site, when the build was given one (scripts/test.sh builds it first).
if grep -q '^KESTRILA_WEB_BUILD_DIR:PATH=.' "$build/CMakeCache.txt"; then
    for name in index.html sw.js manifest.webmanifest page.js kestrila-core.mjs kestrila-core-engine.wasm \
                icons/maskable-512.png examples/heights.dat; do
        expected+=("/usr/share/kestrila/web/$name")
    done
fi
for f in "${expected[@]}"; do
    grep -qx "$f" "$work/files" || fail "the package lacks $f"
done
grep -q '/kestrila/kestrila-window\.so$' "$work/files" || fail "the package lacks the window module"

# lintian's errors and warnings are what stops a school's administrator; its information tags are listed
# but do not fail.
command -v lintian >/dev/null || fail "lintian is not installed"
status=0
lintian --display-info --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] && ! grep -qE '^[EW]: ' "$work/lintian" || fail "lintian reports errors or warnings"

root="$work/root"
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not name the licence"
grep -qx 'License: MIT' "$root/usr/share/doc/kestrila/copyright" || fail "the copyright file names no licence"
for size in 16 48 256; do
    [ "$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
        fail "icon ${size} px has another size"
done

out=$("$root/usr/bin/kestrila" stats "$root/usr/share/kestrila/examples/books.dat")
echo "$out"
grep -qx $'最頻値1\t3' <<<"$out" || fail "stats on the installed sample"
"$root/usr/bin/kestrila" chart "$root/usr/share/kestrila/examples/heights.dat" --width 5 -o "$work/heights.png"
[ "$(identify -format '%wx%h' "$work/heights.png")" = "289x225" ] || fail "the installed chart command"
echo "package ok"

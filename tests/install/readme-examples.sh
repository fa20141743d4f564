#!/usr/bin/env bash
# Runs every command line of the README that starts with "./build/kestrila" (indented as code), from the
# source folder as the README says, with the built program in place of ./build/kestrila: each must succeed.
# Then the README's install and uninstall lines for `cmake --install`, from the source folder, into a scratch
# root (DESTDIR) instead of the machine's: the installed program must run, and the uninstall remove it.
# Usage: readme-examples.sh PROGRAM SOURCE_FOLDER
set -euo pipefail
program=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source"
count=0
while IFS= read -r line; do
    command=${line#"    "}
    count=$((count + 1))
    echo "\$ $command"
    # Files the examples write go to a scratch folder, not into the source folder.
    command=${command/#.\/build\/kestrila/\"\$PROGRAM\"}
    (cd "$source" && PROGRAM="$program" OUT="$work" bash -c "${command// -o / -o \$OUT/}") >"$work/out" ||
        { echo "FAIL: exit status $?" >&2; exit 1; }
    head -5 "$work/out"
done < <(grep -E '^    \./build/kestrila ' README.md)
[ "$count" -ge 3 ] || { echo "FAIL: only $count examples found" >&2; exit 1; }
written=$(find "$work" -maxdepth 1 -type f ! -name out | wc -l)
echo "$count examples ran, $written files written"

# `sudo` is left out where the test already runs as root or cannot ask; "build" is the tested build folder.
build=$(dirname "$program")
as_written() {
    local line
    line=$(grep -oF "\`$1\`" README.md | head -1 | tr -d '\`')
    [ -n "$line" ] || { echo "FAIL: the README lacks \`$1\`" >&2; exit 1; }
    line=${line#sudo }
    echo "${line//build\//$build/}" | sed "s| build\$| $build|"
}
install=$(as_written "sudo cmake --install build")
uninstall=$(as_written "sudo xargs rm < build/install_manifest.txt")
manifest="$build/install_manifest.txt"
[ ! -f "$manifest" ] || cp "$manifest" "$work/manifest.saved"
restore() { if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi; }
echo "\$ $install"
(cd "$source" && DESTDIR="$work/root" bash -c "$install") >"$work/out" || { restore; cat "$work/out"; echo "FAIL: install" >&2; exit 1; }
installed=$(find "$work/root" -path '*/bin/kestrila' | head -1)
examples=$(find "$work/root" -path '*/share/kestrila/examples' | head -1)
"$installed" stats "$examples/books.dat" | grep -qx $'最頻値1\t3' || { restore; echo "FAIL: the installed program" >&2; exit 1; }
# The manifest lists the paths without DESTDIR: moved into the scratch root, as a real install has them.
sed -i "s|^|$work/root|" "$manifest"
echo "\$ $uninstall"
(cd "$source" && bash -c "$uninstall") || { restore; echo "FAIL: uninstall" >&2; exit 1; }
restore
left=$(find "$work/root" -type f | wc -l)
[ "$left" -eq 0 ] || { find "$work/root" -type f; echo "FAIL: $left files left after the uninstall" >&2; exit 1; }
echo "installed and removed again"

#!/usr/bin/env bash
# Runs every command line of the README that starts with "./build/kestrila" (indented as code), from the
# source folder as the README says, with the built program in place of ./build/kestrila: each must succeed.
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

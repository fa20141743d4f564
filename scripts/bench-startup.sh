#!/usr/bin/env bash
# Start-up times, ten runs each: the window program from exec to the main window's first paint (under Xvfb,
# or the display given), and `kestrila stats` on one value as a whole process.
# Usage: scripts/bench-startup.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$(pwd)/$build/kestrila"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 5 >"$work/one.dat"
for run in $(seq 10); do
    start=$(date +%s%N)
    painted=$(KESTRILA_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb "$program" 2>/dev/null | head -1)
    window=$(((painted - start) / 1000000))
    start=$(date +%s%N)
    "$program" stats "$work/one.dat" >/dev/null
    stats=$((($(date +%s%N) - start) / 1000000))
    printf 'run %2d: window first paint %4d ms   stats on one value %3d ms\n' "$run" "$window" "$stats"
done

#!/usr/bin/env bash
# Times `kestrila stats`, `table` and `chart` as whole processes on a generated file of 1 000 000 values
# (wall and CPU time and peak memory from /usr/bin/time -v). Usage: scripts/bench-batch.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$build/kestrila"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Values with one decimal between 0 and 1000, drawn the same way on every run.
awk 'BEGIN { srand(12345); for (i = 0; i < 1000000; i++) printf "%.1f\n", rand() * 1000 }' >"$work/million.dat"

measure() {
    local name=$1
    shift
    /usr/bin/time -v "$program" "$@" >"$work/out.txt" 2>"$work/time.txt" || true
    local wall rss user sys
    wall=$(sed -n 's/.*Elapsed (wall clock) time.*: //p' "$work/time.txt")
    user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
    sys=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    printf '%-8s wall %s  cpu %5.2f s  peak %6d MiB  (%d output lines)\n' "$name" "$wall" \
        "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')" $((rss / 1024)) "$(wc -l <"$work/out.txt")"
}

for run in 1 2 3; do
    echo "run $run"
    measure stats stats "$work/million.dat"
    measure table table "$work/million.dat" --width 50 --relative
    measure chart chart "$work/million.dat" --width 50 -o "$work/chart.png"
done

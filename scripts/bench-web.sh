#!/usr/bin/env bash
# The web core against the native program: `stats` on a generated file of 1 000 000 values, CPU time of the
# whole process (Node loading the module included, and the computing alone as Node's own CPU clock sees it);
# and the size of what a browser downloads, gzipped. Usage: scripts/bench-web.sh [native build] [web build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
web=${2:-build-web}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The same values as scripts/bench-batch.sh: one decimal between 0 and 1000, the same on every run.
awk 'BEGIN { srand(12345); for (i = 0; i < 1000000; i++) printf "%.1f\n", rand() * 1000 }' >"$work/million.dat"

cat >"$work/stats.mjs" <<JS
import { readFileSync } from 'node:fs';
const { default: createCore } = await import('$PWD/$web/site/kestrila-core.mjs');
const core = await createCore();
const bytes = readFileSync('$work/million.dat');
const before = process.cpuUsage();
const r = core.run(['stats', 'million.dat'], { 'million.dat': bytes });
const used = process.cpuUsage(before);
process.stdout.write(r.stdout);
process.stderr.write(\`computing \${((used.user + used.system) / 1e6).toFixed(2)} s\n\`);
JS

cpu() { # COMMAND...: user + system seconds of the whole process
    /usr/bin/time -f '%U %S' "$@" >"$work/out.txt" 2>"$work/time.txt"
    tail -1 "$work/time.txt" | awk '{ printf "%.2f", $1 + $2 }'
}

for run in 1 2 3; do
    native=$(cpu "$build/kestrila" stats "$work/million.dat")
    cp "$work/out.txt" "$work/native.txt"
    wasm=$(cpu node "$work/stats.mjs")
    computing=$(grep computing "$work/time.txt" | sed 's/computing //')
    cmp -s "$work/out.txt" "$work/native.txt" && same=same || same=DIFFERENT
    printf 'run %d  stats 10^6: native cpu %s s  node+wasm cpu %s s (computing %s)  ratio %.2f  output %s\n' \
        "$run" "$native" "$wasm" "$computing" "$(awk -v a="$wasm" -v b="$native" 'BEGIN { print a / b }')" "$same"
done

gz() { gzip -9 -c "$1" | wc -c; }
wasm=$(gz "$web/site/kestrila-core-engine.wasm")
js=$(($(gz "$web/site/kestrila-core-engine.mjs") + $(gz "$web/site/kestrila-core.mjs") + $(gz "$web/site/canvas-painter.mjs")))
printf 'gzipped: .wasm %d bytes, .mjs %d bytes, together %d bytes (%.0f KiB)\n' "$wasm" "$js" $((wasm + js)) \
    "$(awk -v t=$((wasm + js)) 'BEGIN { print t / 1024 }')"

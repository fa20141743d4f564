#!/usr/bin/env bash
# Builds the browser edition's core into build-web/: build-web/site/kestrila-core.mjs and its WebAssembly
# module, with Debian's emscripten. The tables the core reads in WebAssembly come from this machine's
# native C library first.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KESTRILA_WEB_BUILD_DIR:-build-web}
# emscripten's optimiser needs Debian's acorn.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$build/generated" "$build/generators"
c++ -std=c++20 -O2 -Wall -Wextra -o "$build/generators/extended_tables" web/generators/extended_tables.cpp
"$build/generators/extended_tables" > "$build/generated/ExtendedTables.inc.new"
cmp -s "$build/generated/ExtendedTables.inc.new" "$build/generated/ExtendedTables.inc" 2>/dev/null ||
    mv "$build/generated/ExtendedTables.inc.new" "$build/generated/ExtendedTables.inc"
rm -f "$build/generated/ExtendedTables.inc.new"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTRILA_GENERATED_DIR="$PWD/$build/generated" >/dev/null
cmake --build "$build" -j"$(nproc)"

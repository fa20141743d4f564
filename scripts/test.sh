#!/usr/bin/env bash
# Installs what is missing, builds everything (the browser edition's core too) and runs every test
# (offscreen, and under Xvfb for the clipboard and screen tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
build=${KESTRILA_BUILD_DIR:-build}
./scripts/build-web.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=${KESTRILA_BUILD_TYPE:-RelWithDebInfo} -DKESTRILA_WEB_BUILD_DIR="$PWD/build-web" \
    ${KESTRILA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" --timeout 300

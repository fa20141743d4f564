#!/usr/bin/env bash
# Makes the pictures of docs/ from docs/data/heights.dat (into docs/, or into the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
build=${KESTRILA_BUILD_DIR:-build}
out=${1:-docs}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=${KESTRILA_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j"$(nproc)" --target kestrila_screenshots kestrila
# The comparison window puts the heights beside two more classes' heights.
"$build/tools/kestrila_screenshots" docs/data/heights.dat "$out" docs/data/class2.dat docs/data/class3.dat
# The printed page as a picture; PDFs carry their creation time, the pixels do not.
pdftoppm -r 60 -png -singlefile "$out/print-chart.pdf" "$out/print-chart"
rm "$out/print-chart.pdf"
# The two chart kinds as the renderer draws them, through the command line.
"$build/kestrila" chart docs/data/heights.dat --start 145 --width 5 -o "$out/histogram.png"
"$build/kestrila" chart docs/data/heights.dat --start 145 --width 5 --kind polygon --markers -o "$out/polygon.png"

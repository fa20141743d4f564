#!/usr/bin/env bash
# How quickly the lesson page answers, in Debian's chromium (headless, software drawing) through
# playwright-core. Not a test: it prints a table of medians and 95th percentiles, in milliseconds.
#
# What is timed, all on the page's own clock:
#  - page ready: from the start of navigation to <main id=lesson> losing aria-busy="true" (the core is
#    loaded and the controls work); 10 fresh pages.
#  - file shown after choosing: from the file input's change event (setInputFiles, as soon as the page
#    is ready) to the first frame after the data count shows; 10 fresh pages for heights.dat (40 values),
#    3 for a generated file of 10^5 values.
#  - page ready + file shown: the two above added per page, which leaves out the automation's round trip
#    between the page being ready and the file being chosen.
#  - slider step: with the table built and the chart drawn, the first-class slider focused and
#    ArrowRight pressed 50 times (the class start moving up by one step of the data's decimals), from
#    the keydown event's time stamp to
#      chart drawn: the canvas's description set, which the page does after drawing the chart and
#        filling the table (the script of the redrawing frame is done; that frame's paint follows),
#      next frame: the animation frame after that, an upper bound that includes the paint.
#    The page redraws on the animation frame after the input, so a step includes the wait for it. The
#    chart keeps the options' Y step of 5: at 10^5 values that is thousands of grid lines and labels,
#    whose drawing (and its rasterising before the next frame) outweighs building the table.
#
# Usage: scripts/bench-page.sh [web build folder]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
if [ ! -f "$build/site/index.html" ]; then
    echo "bench-page: no $build/site/index.html; build it with scripts/build-web.sh" >&2
    exit 1
fi
if [ ! -x /usr/bin/chromium ]; then
    echo "bench-page: /usr/bin/chromium is missing; scripts/install-deps.sh --tests installs it" >&2
    exit 1
fi
[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# 10^5 heights with one decimal, roughly bell-shaped around 160; a fixed seed, so every run times the same
# file (for the same awk).
awk 'BEGIN { srand(20261218); for (i = 0; i < 100000; i++) printf "%.1f\r\n", 160 + 6 * (rand() + rand() + rand() + rand() - 2) * 1.7 }' \
    > "$work/heights-100000.dat"
node scripts/bench-page.mjs "$build/site" examples/heights.dat "$work/heights-100000.dat"

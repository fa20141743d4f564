#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestrila. A data file named on the command line is found
# from the folder the script was called in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target kestrila
exec "$root/build/kestrila" "$@"

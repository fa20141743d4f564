#!/usr/bin/env bash
# Prints the program's accessibility tree (AT-SPI) as a screen reader reads it, every grid's cells included.
#   scripts/a11y-dump.sh DATAFILE [--json]
# Starts the built program on a display and a D-Bus session of its own, loads DATAFILE with the keys a user
# presses (Ctrl+O, the path, Enter), builds the frequency table, computes the statistics and draws the chart
# (their buttons pressed through the accessibility bus), prints the tree and closes the program.
#   scripts/a11y-dump.sh --running [--json]
# Reads a program already running in this desktop session instead.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
dump=("/usr/bin/python3" "$here/a11y-dump.py")
if [ "${1:-}" = "--running" ]; then
    shift
    exec "${dump[@]}" "$@"
fi
if [ "${1:-}" = "--inside" ]; then
    shift
    data="$1"
    shift
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    "${KESTRILA_BINARY:-$root/build/kestrila}" >/dev/null 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=$(timeout 30 xdotool search --sync --name '^Kestrila$' | head -1)
    xdotool windowfocus --sync "$win"
    xdotool key --window "$win" ctrl+o
    sleep 1
    xdotool type --delay 20 "$data"
    xdotool key Return
    sleep 1
    "${dump[@]}" --press 度数分布表の作成 --press 代表値の計算 --press グラフの作成 "$@"
    exit 0
fi
[ $# -ge 1 ] || { echo "usage: $0 DATAFILE [--json] | --running [--json]" >&2; exit 2; }
data="$(realpath "$1")"
shift
bash "$here/install-deps.sh" --tests
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# The session's services share its output: their chatter is dropped.
XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$0" --inside "$data" "$@" \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2) | grep -v '^SpiRegistry daemon is running'

#!/usr/bin/env bash
# Prints the program's accessibility tree (AT-SPI) as a screen reader reads it, every grid's cells included.
#   scripts/a11y-dump.sh DATAFILE [--analysis [COMPARED.dat...]] [--window NAME]... [--json]
# Starts the built program on a display and a D-Bus session of its own, loads DATAFILE with the keys a user
# presses (Ctrl+O, the path, Enter), builds the frequency table, computes the statistics and draws the chart
# (their buttons pressed through the accessibility bus), prints the tree and closes the program.
# --analysis also opens the windows of the menu 分析 (詳しい度数分布表, 箱ひげ図と四分位数, データの比較; their
# menu items chosen through the bus) and adds DATAFILE and the COMPARED files to the comparison, each typed
# into the file dialog of データを追加…. --window prints only the window of that name (the program's window is
# Kestrila), e.g. --window 詳しい度数分布表 --window データの比較.
#   scripts/a11y-dump.sh --running [--window NAME]... [--json]
# Reads a program already running in this desktop session instead.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
dump=("/usr/bin/python3" "$here/a11y-dump.py")
if [ "${1:-}" = "--running" ]; then
    shift
    exec "${dump[@]}" "$@"
fi
# Types a path into the file dialog that has just opened, as a user does.
type_path() {
    sleep 1
    xdotool type --delay 20 "$1"
    xdotool key Return
    sleep 1
}
if [ "${1:-}" = "--inside" ]; then
    shift
    data="$1"
    analysis="$2"
    shift 2
    compared=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        compared+=("$1")
        shift
    done
    shift
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
    "${KESTRILA_BINARY:-$root/build/kestrila}" >/dev/null 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    win=$(timeout 30 xdotool search --sync --name '^Kestrila$' | head -1)
    xdotool windowfocus --sync "$win"
    xdotool key --window "$win" ctrl+o
    type_path "$data"
    "${dump[@]}" --no-dump --press 度数分布表の作成 --press 代表値の計算 --press グラフの作成
    if [ "$analysis" = 1 ]; then
        "${dump[@]}" --no-dump --menu 詳しい度数分布表 --menu 箱ひげ図と四分位数 --menu データの比較
        for file in "$data" ${compared[@]+"${compared[@]}"}; do
            "${dump[@]}" --no-dump --press データを追加…
            type_path "$file"
        done
    fi
    "${dump[@]}" "$@"
    exit 0
fi
[ $# -ge 1 ] || {
    echo "usage: $0 DATAFILE [--analysis [COMPARED.dat...]] [--window NAME]... [--json] | --running [--json]" >&2
    exit 2
}
data="$(realpath "$1")"
shift
analysis=0
compared=()
rest=()
while [ $# -gt 0 ]; do
    case "$1" in
    --analysis)
        analysis=1
        shift
        while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do
            compared+=("$(realpath "$1")")
            shift
        done
        ;;
    *)
        rest+=("$1")
        shift
        ;;
    esac
done
bash "$here/install-deps.sh" --tests
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# The session's services share its output: their chatter is dropped.
XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$0" --inside "$data" "$analysis" ${compared[@]+"${compared[@]}"} -- ${rest[@]+"${rest[@]}"} \
    2> >(grep -v -e 'fd limit' -e 'dbus-daemon' -e 'SpiRegistry' >&2) | grep -v '^SpiRegistry daemon is running'

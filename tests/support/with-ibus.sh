#!/bin/sh
# Runs a test program in a D-Bus session of its own with an IBus daemon and the Anthy engine, as a Japanese
# desktop has them, on the X server of $DISPLAY. Qt's IBus input context is chosen. The daemon's address
# file lives in a home folder of its own, so a desktop's daemon is never touched.
if [ "$1" != "--inside" ]; then
    dir=$(mktemp -d) || exit 1
    chmod 700 "$dir"
    export XDG_RUNTIME_DIR="$dir/run" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config"
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
    # The engine is a Python program of the system's: the system's interpreter, not another on the PATH.
    export PATH="/usr/bin:/bin:$PATH"
    if command -v dbus-run-session >/dev/null 2>&1 && command -v ibus-daemon >/dev/null 2>&1 \
        && [ -n "$DISPLAY" ]; then
        dbus-run-session -- "$0" --inside "$@"
    else
        "$@"
    fi
    rc=$?
    rm -rf "$dir"
    exit $rc
fi
shift
ibus-daemon --daemonize --replace --panel=disable --config=disable >/dev/null 2>&1
# The daemon writes its address file when it is ready; the engine list is read from the installed
# components a moment later.
i=0
while [ $i -lt 100 ]; do
    # (Setting the engine reports failure even when it succeeds: ask which one is set.)
    ibus engine anthy >/dev/null 2>&1
    if [ "$(ibus engine 2>/dev/null)" = anthy ]; then
        export KESTRILA_IBUS_ENGINE=anthy
        break
    fi
    sleep 0.1
    i=$((i + 1))
done
export QT_IM_MODULE=ibus
"$@"
rc=$?
ibus exit >/dev/null 2>&1
exit $rc

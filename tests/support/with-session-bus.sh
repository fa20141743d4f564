#!/bin/sh
# Runs a test program in a D-Bus session of its own, with its own runtime folder and the accessibility bus
# running, as a desktop session has them; Qt's accessibility bridge is switched on, so assistive tools on
# that bus can read the windows.
if [ "$1" != "--inside" ]; then
    dir=$(mktemp -d) || exit 1
    chmod 700 "$dir"
    export XDG_RUNTIME_DIR="$dir"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    if command -v dbus-run-session >/dev/null 2>&1; then
        dbus-run-session -- "$0" --inside "$@"
    else
        "$@"
    fi
    rc=$?
    rm -rf "$dir"
    exit $rc
fi
shift
# Qt's bridge waits for the accessibility bus to appear; a desktop session starts it, here we do.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
exec "$@"

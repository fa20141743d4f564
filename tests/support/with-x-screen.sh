#!/bin/sh
# Runs a test program on an X server of its own (Xvfb) whose screen, and the environment of the program on it
# (a scale factor, say), the file given first describes: lines NAME=VALUE, XVFB_SCREEN=WIDTHxHEIGHTxDEPTH for
# the screen. Without Xvfb the program runs as it is (its X tests skip themselves off that screen).
conf=$1
shift
set -a
. "$conf"
set +a
if ! command -v xvfb-run >/dev/null 2>&1; then
    unset DISPLAY
    exec "$@"
fi
exec xvfb-run -a -s "-screen 0 ${XVFB_SCREEN:-1280x1024x24}" "$@"

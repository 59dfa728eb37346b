#!/usr/bin/env bash
# Builds the programs and starts the console. With --demo it runs beside a simulated card, on scratch data.
source "$(dirname "$0")/scripts/common.sh"

display=${DISPLAY:-}${WAYLAND_DISPLAY:-}

if [[ ${1:-} == --demo ]]; then
    build default demo
    [[ $display ]] && exec tests/demo/demo.sh build
    echo "There is no display, so the demonstration runs by itself on a virtual screen."
    exec tests/demo/walkthrough.sh build
fi

build default programs
if [[ -z $display${QT_QPA_PLATFORM:-} ]]; then
    echo "The console is built, but it needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    echo "Run this from a desktop, or run ./run.sh --demo for screenshots from a virtual screen." >&2
    exit 1
fi
exec build/bin/MIRABO_Console "$@"

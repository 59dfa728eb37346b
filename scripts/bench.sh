#!/usr/bin/env bash
# Runs the benchmarks, or only those named: scripts/bench.sh zip
# Each row holds our figure against a reference measured in the same run. A missed target fails the script.
source "$(dirname "$0")/common.sh"

all=(translator grid link launch catalog zip)
names=("${@:-${all[@]}}")
for name in "${names[@]}"; do
    if [[ " ${all[*]} " != *" $name "* ]]; then
        echo "There is no benchmark \"$name\". Choose from: ${all[*]}" >&2
        exit 2
    fi
done

build default programs "${names[@]/#/bench_}"

status=0
for name in "${names[@]}"; do
    printf '\n== %s\n' "$name"
    QT_QPA_PLATFORM=offscreen "build/bench/bench_$name" || status=1
done
exit $status

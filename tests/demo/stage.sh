# Sourced by demo.sh and walkthrough.sh, whose argument is the build folder: sets up scratch folders with the demo data,
# and offers the simulated card. When the script ends, however that happens, its processes and its folders go with it.
set -euo pipefail

build=$(realpath "${1:?Name the build folder}")
# Directly in /tmp, because the path of a socket is limited to about a hundred bytes.
stage=$(mktemp -d /tmp/mirabo-demo-XXXXXX)

clear_stage() {
    local process
    # The last first, so that no program loses its screen.
    for process in $(jobs -pr | tac); do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    rm -rf "$stage"
}
trap clear_stage EXIT

mkdir -m 700 "$stage/run" "$stage/tmp"
export XDG_DATA_HOME=$stage/data XDG_RUNTIME_DIR=$stage/run TMPDIR=$stage/tmp no_proxy='*'
sd_identity=$("$build/tests/DemoData" "$stage")

# The card writes each command that it receives to card.log.
start_card() {
    : >"$stage/card.log"
    "$build/tests/SimulatedCard" --sd "$stage/sd" --identity "$sd_identity" --name Demo --tick 250 >"$stage/card.log" &
    card=$!
}

#!/usr/bin/env bash
# demo.sh BUILD_FOLDER starts the console on the user's desktop beside the simulated card. It leaves the user's settings
# and catalog alone.
desktop_runtime=${XDG_RUNTIME_DIR:-}
source "$(dirname "$0")/stage.sh"

# The desktop's sockets stay within reach. Only the console's own folder is not shared with a real console.
if [[ -d $desktop_runtime ]]; then
    find "$desktop_runtime/" -mindepth 1 -maxdepth 1 ! -name mirabo -exec ln -s -t "$XDG_RUNTIME_DIR" {} +
fi

cat <<END
The card is simulated, and whatever you change is thrown away when you close the console.
  Open GAMES, click ROCKFALL.TAP for its information, and double-click to mount it.
  Files to upload or convert are in $stage/tapes
  To launch a tape, with the deck empty, run this in another terminal:
    XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR '$build/bin/Hopper' '$stage/tapes/Night Train.tap'
END

start_card
# The file choosers open in the working folder.
cd "$stage/tapes"
"$build/bin/MIRABO_Console" &
# The card ends first only when its port is taken, which it says.
wait -n "$!" "$card"

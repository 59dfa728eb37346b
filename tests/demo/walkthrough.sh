#!/usr/bin/env bash
# walkthrough.sh BUILD_FOLDER uses the built programs as their user would, with clicks and keys on a virtual screen, and
# checks every command that reaches the simulated card. The screenshots go to BUILD_FOLDER/screenshots.
source "$(dirname "$0")/stage.sh"
source "$(dirname "$0")/screen.sh"

main_window="MIRABO Console - Version *"
listing=(CMD_DIRLIST CMD_GETCURDIR)
expected_commands=()

card_has_received() {
    (($(wc -l <"$stage/card.log") >= $1))
}

# These commands come next, and no others.
card_receives() {
    expected_commands+=("$@")
    wait_for card_has_received ${#expected_commands[@]}
    wait_for all_at_rest
    printf '%s\n' "${expected_commands[@]}" | diff - "$stage/card.log" || fail "the card received other commands"
}

start_screen

# A copy, so that the texts are English whichever language was built.
programs=$stage/programs
mkdir "$programs"
cp "$build"/bin/{MIRABO_Console,Hopper,Lexigon} "$programs"

step "Without its language library the console says so and ends"
"$programs/MIRABO_Console" &
see_window "Critical ERROR!"
screenshot no-language-library
press Return
ends_with 1 $!
cp "$build/languages/English.dll" "$programs"

step "Start, and connect once the card is switched on"
"$programs/MIRABO_Console" &
console=$!
see_window "$main_window"
screenshot not-connected
start_card
card_receives "${listing[@]}"
screenshot connected

step "Open a folder"
click RowGrid1
press ctrl+Home Down Return
card_receives "CMD_DIRENTER GAMES" "${listing[@]}"

step "Mount a tape"
press ctrl+Home Down Down Down Return
card_receives "CMD_MOUNT ROCKFALL.TAP"
see_window "$main_window"
screenshot mounted

step "Look at its index"
click Image4_0
see_window "Tape Index"
screenshot index
press Escape
see_window "$main_window"

step "Play, stop and eject"
click Image4_1
card_receives CMD_PLAY
screenshot playing
press s
card_receives CMD_STOP
click Image4_5
card_receives CMD_EJECT

step "A second start brings the minimised console back, and ends"
xdotool windowminimize "$front_window"
wait_for is_minimised "$main_window"
wait_for all_at_rest
"$programs/MIRABO_Console" &
ends_with 0 $!
see_window "$main_window"

step "Launch a tape with Hopper"
"$programs/Hopper" "$stage/tapes/Night Train.tap" &
ends_with 0 $!
card_receives CMD_GOTOLAUNCHDIR "${listing[@]}" "CMD_UPLOAD Night Train.tap" "${listing[@]}" "CMD_MOUNT Night Train.tap"
cmp "$stage/tapes/Night Train.tap" "$stage"/sd/*/"Night Train.tap" || fail "the tape did not arrive as it was"
see_window "$main_window"
screenshot launched
press e
card_receives CMD_EJECT

step "Search the catalog"
click GlossButton1
see_window "Catalog"
press t a p Return
screenshot catalog
press Escape
see_window "$main_window"

step "Open the favourites"
click GlossButton2
see_window "Favourites"
screenshot favourites
press Escape
see_window "$main_window"

step "Quit"
press alt+F4
ends_with 0 "$console"
card_receives

echo "The screenshots are in $screenshots"

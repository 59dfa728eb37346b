# Sourced by walkthrough.sh after stage.sh: a virtual screen with a window manager, and the hands and eyes on it.

screenshots=$build/screenshots
screenshot_count=0

step() {
    echo "$*"
}

fail() {
    echo "FAILED: $*" >&2
    "$build/tests/Screenshot" "$screenshots/failure.png" && echo "The screen is in $screenshots/failure.png" >&2
    tail -v -n 40 "$stage"/*.log >&2
    exit 1
}

# wait_for COMMAND... The limit only keeps a failing run from hanging.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.02
    done
}

start_screen() {
    rm -rf "$screenshots"
    mkdir "$screenshots"

    # Nothing of the user's desktop applies here.
    unset "${!QT_@}" DISPLAY WAYLAND_DISPLAY SESSION_MANAGER XDG_CURRENT_DESKTOP DESKTOP_SESSION
    export XDG_CONFIG_HOME=$stage/config XDG_CACHE_HOME=$stage/cache XAUTHORITY=$stage/xauthority
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:

    # The server takes its cookie from any entry. It chooses a free display itself, and -r keeps keys from repeating.
    local cookie
    cookie=$(mcookie)
    touch "$XAUTHORITY"
    xauth add :0 . "$cookie"
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -noreset -r -screen 0 1366x768x24 -dpi 96 \
        3>"$stage/display" 2>"$stage/Xvfb.log" &
    wait_for grep -qs . "$stage/display"
    DISPLAY=:$(<"$stage/display")
    export DISPLAY
    xauth add "$DISPLAY" . "$cookie"

    openbox --startup "touch $stage/managed" &>"$stage/openbox.log" &
    wait_for test -e "$stage/managed"
    "$build/tests/LocateControls" >"$stage/controls"
}

# Whether the console, the card and the screen have done all that they were told. Then each of their threads sleeps, and
# has not woken between one look and the next.
all_at_rest() {
    local process threads=() states
    for process in $(jobs -pr); do
        threads+=(/proc/"$process"/task/*/status)
    done
    states=$(grep -sHE '^(State|voluntary_ctxt_switches):' "${threads[@]}" "${threads[@]}") &&
        [[ $states != *"(running)"* && $states != *"(disk sleep)"* && -z $(sort <<<"$states" | uniq -u) ]]
}

# is_in_front TITLE, which is a pattern
is_in_front() {
    front_window=$(xdotool getactivewindow 2>/dev/null) &&
        [[ $(xdotool getwindowname "$front_window" 2>/dev/null) == $1 ]]
}

is_minimised() {
    ! xdotool search --onlyvisible --name "$1" >/dev/null
}

see_window() {
    wait_for is_in_front "$1"
    wait_for all_at_rest
}

# click CONTROL, by its object name in the main window, which is in front
click() {
    local x y
    read -r _ x y < <(grep "^$1 " "$stage/controls") || fail "the main window has no control $1"
    xdotool mousemove --window "$front_window" "$x" "$y" click 1 mousemove 0 0
    wait_for all_at_rest
}

press() {
    xdotool key "$@"
    wait_for all_at_rest
}

screenshot() {
    screenshot_count=$((screenshot_count + 1))
    "$build/tests/Screenshot" "$screenshots/$(printf %02d $screenshot_count)-$1.png"
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# ends_with CODE PROCESS
ends_with() {
    local code=0
    wait_for has_ended "$2"
    wait "$2" || code=$?
    ((code == $1)) || fail "exit code $code in place of $1"
}

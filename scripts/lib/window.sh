# shellcheck shell=bash
# Playing the real game with a mouse on a virtual display.

# on_display COMMAND...: replaces the script with the command, on a display of its own.
on_display() { exec xvfb-run --auto-servernum --server-args '-screen 0 800x700x24' "$@"; }

# start_game BINARY: starts it on empty folders in $scratch. It is $game, and ends with the script at the latest.
start_game() {
    XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch "$1" --data-dir "$scratch/data" 2>"$scratch/log" &
    game=$!
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game quit with status $?"
}

clean_up() {
    (($? == 0)) || cat "$scratch/log" >&2
    jobs -p | xargs -r kill -KILL 2>/dev/null || true
    rm -rf "$scratch"
}

make_scratch() {
    scratch=$(mktemp -d)
    touch "$scratch/log"
    trap clean_up EXIT
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.25
    done
    say "Saw $1"
}

# Points are those of the stage, 360 by 640.
screen() { import -silent -window "$window" -resize '360x640!' "$@"; }
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 360)) $(($2 * HEIGHT / 640)) sleep 0.1 click 1; }
is_green() { [[ $(screen -format "%[fx:p{$1,$2}.g > max(p{$1,$2}.r, p{$1,$2}.b) + 0.15]" info:) == 1 ]]; }
has_window() { window=$(xdotool search --onlyvisible --name '^Quorvane$'); }
has_changed() { [[ $(screen -format '%#' info:) != "$1" ]]; }

# A screen takes no clicks while it slides in, so these click until the next one is there.
opens_modes() { is_green 225 605 || { click 180 400 && false; }; }
opens_game() { is_green 60 560 && is_green 300 560 || { click 280 605 && false; }; }

# Sets $window, $WIDTH and $HEIGHT.
await_title() {
    await "the window" has_window
    eval "$(xdotool getwindowgeometry --shell "$window")"
    await "the title" is_green 80 400
}

enter_game() {
    await "the mode screen" opens_modes
    await "the pitch" opens_game
}

#!/usr/bin/env bash
# Turns full screen on and off in the real window, on a 1280 x 800 display that no window manager looks after. Needs
# a display of its own, as from xvfb-run.
#   full_screen_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; wait; rm -rf "$data"' EXIT

passed=$(for i in $(seq 0 19); do printf '{"level_id":%d,"stars":3,"score":1000},' "$i"; done)
printf '{"info":{"levels_passed":[%s],"presents_shown":{"2":true},"tutorials_shown":[%s]}}' "${passed%,}" \
    "$(seq -s, 0 19)" >"$data/Pendrake.json"
mkdir "$data/headless"
cp "$data/Pendrake.json" "$data/headless/"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/pendrake" --data-dir "$data" --width 1024 --height 768 &
game=$!
until window=$(xdotool search --onlyvisible --name '^Pendrake$'); do
    kill -0 $game
    sleep 0.2
done

# The points of the settings button and of the full screen switch, as the headless game gives them.
read -r options switch < <(
    printf 'wait 3000\nwhere button_options\nclick button_options\nwait 1000\nwhere button_full_screen\n' |
        "$build/pendrake-drive" --data-dir "$data/headless" | sed -n '2p;5p' | sed -E 's/\.[0-9]+//g; s/[^0-9]+/ /g' |
        paste -sd' ' | awk '{print $1 "," $2, $3 "," $4}'
)

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left [XY]|Width|Height/ {printf "%s ", $NF}'; }
until_geometry() {
    for _ in $(seq 50); do
        [ "$(geometry)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "the window stands at $(geometry), not at $1" >&2
    return 1
}

sleep 3
until_geometry "128 16 1024 768 "
xdotool mousemove --window "$window" "${options%,*}" "${options#*,}" click 1 sleep 1.5
xdotool mousemove --window "$window" "${switch%,*}" "${switch#*,}" click 1
until_geometry "0 0 1280 800 "
# The layout is drawn at the display's size now, so the switch has moved.
sleep 1
xdotool mousemove --window "$window" $((${switch%,*} * 1280 / 1024)) $((${switch#*,} * 800 / 768)) click 1
until_geometry "128 16 1024 768 "

#!/usr/bin/env bash
# Wins level 1 in the real window, with the real mouse. Needs a display of its own, as from xvfb-run.
#   window_test.sh BUILD_FOLDER
# It cannot see the board, so it tries every swap in turn, and the level is given moves enough for that. Nothing hangs
# on how fast the game runs: it goes round until the store shows the win, or CTest's time is up.
set -euo pipefail
build=$1
data=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; wait; rm -rf "$data"' EXIT

sed '0,/<MOVES>[0-9]*/s//<MOVES>80/' "$build/bundle/embedded_content/levels.xml" >"$data/levels.xml"

# Every swap, as the points that the headless game gives for its two cells.
mapfile -t swaps < <(
    {
        printf 'wait 100\nsend SHOW_SCENE {"scene_id": "GAMEPLAY"}\nwait 5000\nclick 500 300\nwait 3000\n'
        for row in {0..6}; do for column in {0..6}; do
            printf 'where %s\n' "$column $row" "$column $((row + 1))" "$column $row" "$((column + 1)) $row"
        done; done
    } | "$build/pendrake-drive" --data-dir "$data/headless" | tail -n +6 | paste - - | grep -v error |
        sed -E 's/\.[0-9]+//g; s/[^0-9]+/ /g'
)
[ ${#swaps[@]} -gt 0 ]

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/pendrake" --data-dir "$data" --levels "$data/levels.xml" --seed 1 \
    --width 1024 --height 768 &
game=$!
until window=$(xdotool search --onlyvisible --name '^Pendrake$'); do
    kill -0 $game
    sleep 0.2
done
desktop=$(xdotool search --maxdepth 0 --name '')

until grep -qs '"levels_passed":\[{"level_id":0' "$data/Pendrake.json"; do
    kill -0 $game
    xdotool windowfocus "$window"
    for swap in "${swaps[@]}"; do
        read -r x1 y1 x2 y2 <<<"$swap"
        # The click at the edge turns the story's pages.
        xdotool mousemove --window "$window" 1020 384 click 1 \
            mousemove --window "$window" "$x1" "$y1" mousedown 1 mousemove --window "$window" "$x2" "$y2" mouseup 1
    done
    # The game saves when it loses the focus.
    xdotool windowfocus "$desktop" sleep 1
done

kill $game
wait $game

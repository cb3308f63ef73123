#!/usr/bin/env bash
# Starts the real game in a window of its own X server, and checks that it draws, answers a click and quits cleanly.
# Also checks that it refuses what it cannot do with one clear line.
set -euo pipefail
[[ ${TIDEHOLD_TEST_DISPLAY:-} ]] || TIDEHOLD_TEST_DISPLAY=1 exec xvfb-run -a -s "-screen 0 540x1008x24" "$0" "$@"

game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=no-such-device
unset WAYLAND_DISPLAY
cd "$folder"

fail() {
    echo "FAILED: $*"
    exit 1
}

# refuses WORDS COMMAND...
refuses() {
    local words=$1 output
    shift
    output=$(timeout 20 "$@" 2>&1) && fail "$* was accepted"
    [[ $output == tidehold:*"$words"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

# await WHAT COMMAND...
await() {
    local what=$1
    shift
    for _ in {1..120}; do
        "$@" && return
        sleep 0.25
    done
    fail "$what did not come"
}

# The window is centred, 24 pixels from the top of the screen.
click() { xdotool mousemove "$1" "$(($2 + 24))" click 1; }
measure() { import -window root miff:- | convert - -crop 540x960+0+24 +repage "$@" info:; }
# is_on_island LOG
is_on_island() { grep -q "GAME SCENE LOADED" "$1" && (($(measure -format %k) > 1000)); }
# The intro, with its skip, which the whole window is.
shows_intro() { grep -q "intro.skip" verbose.txt && (($(measure -format %k) > 1000)); }
shows_settings() {
    local cream
    cream=$(measure -fuzz 6% -fill black +opaque '#FFFAE8' -fill white -opaque '#FFFAE8' -format '%[fx:round(100*mean)]')
    ((cream > 12))
}
opens_settings() { shows_settings || { click 502 38 && false; }; }

touch a-file
refuses "--sail" "$game" --sail
refuses "not a size" "$game" --data-dir data --size 9x
refuses "no scene" "$game" --data-dir data --scene Atlantis
refuses "cannot write" "$game" --data-dir a-file/data
refuses "no display" env -u DISPLAY "$game" --data-dir data

# The game beside a copy of its assets that lacks one file of designer data.
mkdir -p spoiled/assets/data
ln "$game" spoiled/tidehold 2>/dev/null || cp "$game" spoiled/tidehold
for asset in "$(dirname "$game")"/assets/*; do [[ $asset == */data ]] || ln -s "$(readlink -f "$asset")" spoiled/assets/; done
cp "$(dirname "$game")"/assets/data/*.json spoiled/assets/data/
rm spoiled/assets/data/items.json
refuses "items.json" spoiled/tidehold --data-dir data

"$game" --data-dir data --local-time --verbose 2>verbose.txt &
await "the intro of a first launch" shows_intro
grep -q "GAME SCENE LOADED" verbose.txt && fail "the island came before the intro was over"
click 270 480
await "the island" is_on_island verbose.txt
shows_settings && fail "the settings were open before the click"
await "the settings window" opens_settings

rm -f data/Saves/gameData.json
kill -TERM $!
wait $! || fail "the game did not quit cleanly"
[[ -s data/Saves/gameData.json ]] || fail "quitting did not save"

# A later launch goes straight to the island.
"$game" --data-dir data --local-time --verbose 2>again.txt &
await "the island on a later launch" is_on_island again.txt
grep -q "intro.skip" again.txt && fail "the intro played again"
kill -TERM $!
wait $! || fail "the game did not quit cleanly the second time"
echo "The window draws, answers and quits."

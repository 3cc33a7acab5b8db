#!/bin/sh
# One whole one-player game by keyboard on the real program under Xvfb, in
# the language of $LANG, with a screenshot after every step:
#   LANG=de_DE.UTF-8 tools/lang_game_xvfb.sh build/tarno /tmp/shots-de
# Look at the pictures for English text and clipped captions.
set -u
tarno=$1
out=$2
display=${DISPLAY_NUMBER:-:87}
mkdir -p "$out"
home=$(mktemp -d)
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 1
# The game reads the data file beside it: a fresh copy, never the player's.
build=$(dirname "$tarno")
cp "$tarno" "$home/tarno"
cp "$build/fresh/Tarno.dat" "$home/Tarno.dat"
[ -f "$build/Tarno.html" ] && cp "$build/Tarno.html" "$home/"
(cd "$home" && mkdir -p "$home/run" && chmod 700 "$home/run" && exec env HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    QT_QPA_PLATFORM=xcb DISPLAY=$display ./tarno >"$out/tarno.log" 2>&1) &
game=$!
sleep 3
shot() { DISPLAY=$display import -window root "$out/$1.png"; }
key() { DISPLAY=$display xdotool key --delay 120 "$@"; sleep 0.4; }
shot 00-start
# A first run may ask about the data file: take the default answer.
key Return
shot 01-ready
key ctrl+k
for turn in $(seq -w 1 13); do
    # Roll, then accept the roll at once: the prompt's Yes by its access key
    # (the first letter of Yes in the language shown, given as $YES).
    key Return
    shot "t$turn-0-rolled"
    key Return
    sleep 0.5
    shot "t$turn-1-prompt"
    key "${YES:-y}"
    sleep 0.5
    shot "t$turn-a-choose"
    # The cursor starts on the last category filled: one down is an open one
    # while the game walks the sheet top to bottom.
    [ "$turn" = 01 ] || key Down
    key Return
    sleep 0.5
    shot "t$turn-b-after"
done
sleep 1
shot 90-end
key Return
sleep 1
shot 91-end
key Return
sleep 1
shot 92-end
kill $game $wm $xvfb 2>/dev/null
rm -rf "$home"

#!/bin/sh
# The built game in a window on a virtual display, driven by real X input (xdotool): key presses
# reach the game, and F11 fills the screen and gives the window back, with a window manager
# (openbox) and without one; in either, the picture and the clicks follow the window's real size.
#   real_input_test.sh OVINDO [wm]      run under xvfb-run with a 1280x1024 screen
set -u
ovindo=$1
mode=${2:-bare}
skip=77
for tool in xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool (Debian package $tool): skipped"; exit $skip; }
done
if [ "$mode" = wm ]; then
  command -v openbox >/dev/null || { echo "no openbox (Debian package openbox): skipped"; exit $skip; }
fi
[ -n "${DISPLAY:-}" ] || { echo "no X display (xvfb-run gives one): skipped"; exit $skip; }

work=$(mktemp -d /tmp/ovindo-real-input-XXXXXX)
wm_pid=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL ($mode): $*"; exit 1; }

if [ "$mode" = wm ]; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
fi

# Level 3 in a 960x640 window; the run is stopped (SIGTERM, which ends it as closing the window
# does) once everything is done, and its trace read then.
# Without a sound device every effect is recorded in the trace, none dropped by the mixer. (Under
# the sanitizers a windowed host is checked without the leak check, as in the other window tests:
# what X and GL hold at exit cannot be told from the game's own leaks.)
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=none "$ovindo" --play 0 3 --data-dir "$work/data" --trace "$work/trace" --frames 3600 >"$work/out" 2>&1 &
game=$!
window=
for _ in $(seq 300); do # up to 30 s: a busy machine starts the game slowly
  window=$(xdotool search --name '^Ovindo$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared: $(cat "$work/out")"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 3 # past the first scene's fade, through which the game takes no input

geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
# Waits (up to 10 s) for the window to be WxH, then a little for the game to take the new size.
wait_geometry() {
  for _ in $(seq 100); do
    [ "$(geometry)" = "$1" ] && { sleep 0.7; return 0; }
    sleep 0.1
  done
  return 1
}


# A click on the HUD's pause button (455, 19 in design points) where a WxH window shows it; the
# pause menu's back button (245, 57) then closes it again.
click_design() { # X Y W H OFFSET_X OFFSET_Y
  xdotool mousemove $(( $5 + $1 * $3 / 480 )) $(( $6 + (320 - $2) * $4 / 320 )) click 1
  sleep 0.4
}
origin() { xdotool getwindowgeometry "$window" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

# A real key press: R starts the level again (a second play scene in the trace).
xdotool key r; sleep 2.5 # and past the fade into the new play scene

# F11: the whole screen; a click on the pause button where the screen shows it opens the menu.
xdotool key F11
wait_geometry 1280x1024 || fail "F11 left the window at $(geometry)"
set -- $(origin)
click_design 455 19 1280 1024 "$1" "$2"; click_design 245 57 1280 1024 "$1" "$2"

# F11 again: the window as it was, and the clicks follow it.
xdotool key F11
wait_geometry 960x640 || fail "the second F11 left the window at $(geometry)"
set -- $(origin)
click_design 455 19 960 640 "$1" "$2"; click_design 245 57 960 640 "$1" "$2"
sleep 0.5
kill -TERM "$game"
wait "$game"
game=
clicks=$(grep -c 'effect click.mp3' "$work/trace")
restarts=$(grep -c 'scene CoverScene' "$work/trace")
[ "$restarts" -eq 2 ] || fail "the R key did not start the level again: $(grep -E 'effect|scene' "$work/trace")"
# R's own click, then the pause button and the back button in the whole screen and in the window.
[ "$clicks" -eq 5 ] || fail "$clicks clicks, not 5:
$(grep -E 'effect|scene' "$work/trace")"
echo "ok ($mode)"

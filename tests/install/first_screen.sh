# Sourced by the tests that run the game from an installed tree (tests/install, tests/package);
# the caller defines fail MESSAGE.
# same_first_screen GAME BUILT WORK: GAME, run headless with a data folder of its own
# ($XDG_DATA_HOME=WORK/xdg), draws the same first screen as BUILT, the program of a build tree, so it
# found every file it reads; no variable tells it where they are. The shot is of the main menu once
# its loading (which also reads and writes the stored progress) is done.
same_first_screen() {
  local game=$1 built=$2 work=$3 status=0
  printf '5.5 shot start\n' >"$work/script"
  env XDG_DATA_HOME="$work/xdg" "$game" --headless --script "$work/script" --shots "$work/installed" \
    --trace "$work/trace" >/dev/null 2>"$work/game-errors" || status=$?
  [ "$status" -eq 0 ] || fail "$game exited with $status: $(cat "$work/game-errors")"
  "$built" --headless --data-dir "$work/built-data" --script "$work/script" --shots "$work/built" \
    >/dev/null 2>&1 || fail "the build tree's program $built failed"
  cmp -s "$work/installed/start.png" "$work/built/start.png" ||
    fail "the first screen of $game differs from the build tree's"
  grep -q '^0.000 scene ' "$work/trace" || fail "the trace shows no first scene"
  [ -f "$work/xdg/ovindo/settings.txt" ] || fail "the settings are not under \$XDG_DATA_HOME/ovindo"
}

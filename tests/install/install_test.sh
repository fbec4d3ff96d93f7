#!/usr/bin/env bash
# Installs the build into a temporary prefix (through DESTDIR, as a distribution package does)
# and runs the installed program there.
#   install_test.sh runs    BUILD SOURCE VERSION APP_ID   everything in place; the installed program
#                                                        plays headless exactly like the build tree's
#   install_test.sh missing BUILD SOURCE VERSION APP_ID   without readable resources it names the
#                                                        folder it looked in and exits 1
set -euo pipefail
mode=$1 build=$2 source=$3 version=$4 app_id=$5

work=$(mktemp -d /tmp/ovindo-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=/opt/ovindo
DESTDIR="$work/stage" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$work/stage$prefix"
installed="$root/bin/ovindo"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
source "$(dirname "$0")/first_screen.sh"

# Runs the installed program with a data directory of its own; stdout, stderr and the exit code
# land in $work/out, $work/err and $status.
run_installed() {
  status=0
  env XDG_DATA_HOME="$work/xdg" "$installed" "$@" >"$work/out" 2>"$work/err" || status=$?
}

case "$mode" in
runs)
  for file in bin/ovindo share/ovindo/iPhoneHD/tex-img.plist "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" share/man/man6/ovindo.6; do
    [ -f "$root/$file" ] || fail "$file is not installed"
  done
  for size in 16 22 24 32 48 64 128 256 512; do
    [ -f "$root/share/icons/hicolor/${size}x$size/apps/$app_id.png" ] || fail "no ${size}x$size icon"
  done
  diff -r "$source/resources/iPhoneHD" "$root/share/ovindo/iPhoneHD" >/dev/null ||
    fail "the installed resources differ from resources/iPhoneHD"
  diff -r "$source/physics/levels/solutions" "$root/share/ovindo/solutions" >/dev/null ||
    fail "the installed solutions differ from physics/levels/solutions"
  # The pause menu's hint reads the installed solution: no line says it is missing.
  printf '1.5 tap 455 19\n2.0 tap 245 139\n2.5 quit\n' >"$work/hint.script"
  run_installed --headless --play 0 3 --script "$work/hint.script" --trace -
  [ "$status" -eq 0 ] && ! grep -qF "log hint:" "$work/out" ||
    fail "the installed game's hint did not read its solution (exit $status): $(grep -F "log hint:" "$work/out")"

  run_installed --version
  [ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "ovindo $version" ] ||
    fail "--version printed '$(cat "$work/out")' (exit $status), not 'ovindo $version'"

  # The same headless run from the prefix and from the build tree draws the same picture.
  same_first_screen "$installed" "$build/desktop/ovindo" "$work"

  # The manual page documents every flag that --help lists.
  run_installed --help
  for flag in $(grep -o -- '--[a-z][a-z-]*' "$work/out" | sort -u); do
    grep -qF -- "${flag//-/\\-}" "$root/share/man/man6/ovindo.6" || fail "the manual page lacks $flag"
  done
  ;;
missing)
  data="$root/share/ovindo"
  mv "$data" "$work/put-aside"
  run_installed --headless --frames 5
  [ "$status" -eq 1 ] || fail "without resources the exit code is $status, not 1"
  grep -qF "$data/: iPhoneHD/tex-img.plist is missing" "$work/err" || fail "the message does not name $data: $(cat "$work/err")"

  mv "$work/put-aside" "$data"
  : >"$data/iPhoneHD/tex-img.png"
  run_installed --headless --frames 5
  [ "$status" -eq 1 ] || fail "with an empty atlas picture the exit code is $status, not 1"
  grep -qF "$data/: iPhoneHD/tex-img.png cannot be read" "$work/err" || fail "the message does not name the picture: $(cat "$work/err")"
  ;;
*) fail "unknown mode $mode" ;;
esac

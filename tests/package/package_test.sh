#!/usr/bin/env bash
# The Debian package that scripts/package makes, checked as a player's machine and Debian's tools
# see it. `build` makes it once in BUILD/package; the other modes read that package.
#   package_test.sh build    BUILD SOURCE            scripts/package --out BUILD/package
#   package_test.sh contents BUILD SOURCE MAINTAINER the control fields, the dependencies, every file
#   package_test.sh lintian  BUILD SOURCE            no lintian error; each warning is in ARCHITECTURE.md
#   package_test.sh runs     BUILD SOURCE VERSION    unpacked into a temporary root, the game runs
#                                                    from there on its own resources
#   package_test.sh refused  BUILD SOURCE            a tree of another version, a missing resource and
#                                                    a staged game that cannot start make no package
# Exits 77 (skipped), naming the tool, on a machine without Debian's packaging tools.
set -euo pipefail
mode=$1 build=$2 source=$3

for tool in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev dpkg-buildflags:dpkg-dev lintian:lintian; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "skipped: ${tool%%:*} is not installed (Debian package ${tool##*:}; scripts/setup installs it)"
    exit 77
  fi
done

out=$build/package
work=$(mktemp -d /tmp/ovindo-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
source "$(dirname "$0")/../install/first_screen.sh"
the_package() {
  local found
  found=$(find "$out" -maxdepth 1 -name 'ovindo_*.deb')
  [ -n "$found" ] && [ "$(echo "$found" | wc -l)" -eq 1 ] || fail "no single package in $out: '$found'"
  echo "$found"
}
field() { dpkg-deb -f "$deb" "$1"; }
# Runs a command; its stdout, stderr and exit code land in $work/stdout, $work/stderr and $status.
run() {
  status=0
  "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
}

case "$mode" in
build)
  "$source/scripts/package" --out "$out" >"$work/log" 2>&1 || {
    cat "$work/log"
    fail "scripts/package failed"
  }
  the_package >/dev/null
  ;;

contents)
  maintainer=$4
  deb=$(the_package)
  arch=$(dpkg --print-architecture)
  version=$(field Version)
  [ "$(basename "$deb")" = "ovindo_${version}_$arch.deb" ] || fail "the file is named $(basename "$deb")"
  [ "$(field Package)" = ovindo ] || fail "Package: $(field Package)"
  [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
  [ "$(field Section)" = games ] || fail "Section: $(field Section)"
  [ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer), not $maintainer"
  [ "$(field Description | wc -l)" -ge 3 ] || fail "the description has no extended part: $(field Description)"

  dpkg-deb -x "$deb" "$work/root"
  root=$work/root
  # The version is the game's own, with the package's revision; the changelog's entry is of it.
  run "$root/usr/games/ovindo" --version
  [[ "$version" =~ ^[0-9.]+-[0-9]+$ ]] && [ "$(cat "$work/stdout")" = "ovindo ${version%-*}" ] ||
    fail "Version: $version, but the program says '$(cat "$work/stdout")'"
  zcat "$root/usr/share/doc/ovindo/changelog.Debian.gz" | head -1 | grep -qF "ovindo ($version) " ||
    fail "the changelog's first entry is not of $version"
  zcat "$root/usr/share/man/man6/ovindo.6.gz" | grep -qF /usr/share/games/ovindo/ ||
    fail "the manual page does not name the data folder /usr/share/games/ovindo/"

  # Every library the program links has its package among the dependencies.
  depends=", $(field Depends),"
  for library in $(readelf -d "$root/usr/games/ovindo" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$root/usr/games/ovindo" | awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }')
    [ -n "$path" ] || continue # the dynamic loader itself
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null || dpkg -S "${path#/usr}") ||
      fail "no Debian package holds $path"
    owner=${owner%%:*}
    [[ "$depends" == *", $owner "* || "$depends" == *", $owner,"* ]] ||
      fail "$library comes from $owner, which Depends lacks: $(field Depends)"
  done

  # Exactly these files: the program, the resources with the levels' solutions, the launcher entry, the icons, the metainfo,
  # the manual page and the Debian documents, owned by root.
  app=com.tavel.ovindo
  {
    echo usr/games/ovindo
    (cd "$source/resources" && find iPhoneHD -type f) | sed 's|^|usr/share/games/ovindo/|'
    (cd "$source/physics/levels" && find solutions -type f -name '*.script') | sed 's|^|usr/share/games/ovindo/|'
    echo "usr/share/applications/$app.desktop"
    for icon in "$source"/resources/icons/ovindo-*.png; do
      size=${icon##*-}
      size=${size%.png}
      echo "usr/share/icons/hicolor/${size}x$size/apps/$app.png"
    done
    echo "usr/share/metainfo/$app.metainfo.xml"
    echo usr/share/man/man6/ovindo.6.gz
    echo usr/share/doc/ovindo/copyright
    echo usr/share/doc/ovindo/changelog.Debian.gz
  } | sort >"$work/expected"
  (cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/packaged"
  diff "$work/expected" "$work/packaged" >"$work/difference" ||
    fail "the package's files differ from the expected ones (< expected, > packaged): $(cat "$work/difference")"
  [ -x "$root/usr/games/ovindo" ] || fail "usr/games/ovindo is not executable"
  diff -r "$source/resources/iPhoneHD" "$root/usr/share/games/ovindo/iPhoneHD" >/dev/null ||
    fail "the packaged resources differ from resources/iPhoneHD"
  owners=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
  [ -z "$owners" ] || fail "files not owned by root: $owners"
  ;;

lintian)
  deb=$(the_package)
  lintian --display-info --pedantic "$deb" >"$work/report" 2>&1 || true
  cat "$work/report"
  if grep -q '^E: ' "$work/report"; then fail "lintian reports errors"; fi
  for tag in $(sed -n 's/^W: ovindo: \([a-z0-9-]*\).*/\1/p' "$work/report" | sort -u); do
    grep -qF -- "\`$tag\`" "$source/ARCHITECTURE.md" || fail "lintian's warning $tag is not listed in ARCHITECTURE.md"
  done
  ;;

runs)
  version=$4
  deb=$(the_package)
  dpkg-deb -x "$deb" "$work/root"
  game=$work/root/usr/games/ovindo
  run "$game" --version
  [ "$status" -eq 0 ] && [ "$(cat "$work/stdout")" = "ovindo $version" ] ||
    fail "--version printed '$(cat "$work/stdout")' (exit $status), not 'ovindo $version'"

  # The unpacked game draws the same first screen as the build tree's, so it found every file it
  # reads in its own prefix; with that folder gone it names it and stops.
  same_first_screen "$game" "$out/release/desktop/ovindo" "$work"

  data=$work/root/usr/share/games/ovindo
  mv "$data" "$work/put-aside"
  run "$game" --headless --frames 5 --data-dir "$work/xdg/ovindo"
  [ "$status" -eq 1 ] && grep -qF "$data/: iPhoneHD/tex-img.plist is missing" "$work/stderr" ||
    fail "without its data folder the game exited $status: $(cat "$work/stderr")"
  ;;

refused)
  deb=$(the_package)
  # Runs scripts/package of the source $1 with the rest as its arguments; it must fail naming
  # $expected, and leave no package in $work/packages.
  refuses() {
    local script=$1/scripts/package
    shift
    rm -rf "$work/packages"
    run "$script" --out "$work/packages" "$@"
    [ "$status" -ne 0 ] || fail "scripts/package $* made a package"
    grep -qF -- "$expected" "$work/stderr" || fail "scripts/package $* does not name $expected: $(tail -5 "$work/stderr")"
    [ -z "$(find "$work/packages" -name '*.deb')" ] || fail "scripts/package $* left a package"
  }

  # A build tree configured for another version.
  mkdir "$work/old-tree"
  sed 's/^CMAKE_PROJECT_VERSION:STATIC=.*/CMAKE_PROJECT_VERSION:STATIC=0.0.1/' "$out/release/CMakeCache.txt" \
    >"$work/old-tree/CMakeCache.txt"
  expected="$work/old-tree/CMakeCache.txt: a build of ovindo 0.0.1"
  refuses "$source" --build "$work/old-tree"

  # A source without one of the files the game names: an atlas's picture, a music track the first
  # screen does not play, a font's page. The configure step stops before anything is compiled.
  mkdir "$work/source"
  tar -C "$source" --exclude-vcs --exclude='./build*' --exclude=./out -cf - . | tar -C "$work/source" -xf -
  for name in tex-img.png bg_00.mp3 cn_font.png; do
    mv "$work/source/resources/iPhoneHD/$name" "$work/aside"
    expected="$work/source/resources/iPhoneHD/$name"
    refuses "$work/source"
    mv "$work/aside" "$work/source/resources/iPhoneHD/$name"
  done

  # What cpack checks in its staged files before it packs them: a named file missing, and an atlas
  # picture the game cannot read, so that it does not start.
  dpkg-deb -x "$deb" "$work/staged"
  check() {
    run cmake -DCPACK_TEMPORARY_DIRECTORY="$work/staged" -P "$work/check.cmake"
    [ "$status" -ne 0 ] || fail "the staged check passed $1"
    grep -qF -- "$expected" "$work/stderr" || fail "the staged check of $1 does not name $expected: $(cat "$work/stderr")"
  }
  printf 'include(%s)\nforeach(script ${CPACK_PRE_BUILD_SCRIPTS})\n  include(${script})\nendforeach()\n' \
    "$out/release/CPackConfig.cmake" >"$work/check.cmake"
  run cmake -DCPACK_TEMPORARY_DIRECTORY="$work/staged" -P "$work/check.cmake"
  [ "$status" -eq 0 ] || fail "the staged check fails on the package's own files: $(cat "$work/stderr")"
  data=$work/staged/usr/share/games/ovindo/iPhoneHD
  mv "$data/bg_01.mp3" "$work/aside"
  expected=/usr/share/games/ovindo/iPhoneHD/bg_01.mp3
  check "without a music track"
  mv "$work/aside" "$data/bg_01.mp3"
  : >"$data/img-box2.png"
  expected="iPhoneHD/img-box2.png cannot be read"
  check "with an empty atlas picture"
  ;;

*) fail "unknown mode $mode" ;;
esac

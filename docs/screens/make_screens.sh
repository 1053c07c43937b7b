#!/bin/sh
# Rebuilds every screenshot under docs/screens/ from the scripts in docs/screens/scripts/: each
# script plays the game from a fresh start with seed 1 and the picture is taken when it ends.
#
#   docs/screens/make_screens.sh BUILD_DIR     (BUILD_DIR holds a built velmora)
set -eu

build=${1:?usage: make_screens.sh BUILD_DIR}
velmora="$build/velmora"
[ -x "$velmora" ] || { echo "make_screens.sh: no velmora in $build (build the velmora target first)" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for script in "$here"/scripts/*.vscript; do
  name=$(basename "$script" .vscript)
  # The house ad is the rewarded-video service of a run with a window's services; headless runs
  # use a test service that shows nothing. Every other picture runs headless, on the virtual clock.
  case $name in
    house_ad) mode="--dt 0.0166667" ;;
    *) mode=--headless ;;
  esac
  # shellcheck disable=SC2086  # $mode is one or two words on purpose
  if "$velmora" $mode --seed 1 --prefs "$work/$name.db" --fresh-prefs --script "$script" \
       --screenshot "$here/$name.png" >"$work/$name.log" 2>&1; then
    echo "docs/screens/$name.png"
  else
    echo "make_screens.sh: $name failed:" >&2
    tail -n 5 "$work/$name.log" >&2
    status=1
  fi
done
exit $status

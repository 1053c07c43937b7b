#!/bin/sh
# Rebuilds every screenshot under docs/screens/ from the scripts in docs/screens/scripts/: each
# script plays the game from a fresh start with seed 1 and the picture is taken when it ends, at
# 1280x720; the scripts listed in `portrait` below play again on a phone held upright (390 x 844
# points at 2 pixels a point) for NAME_portrait.png. The browser's pictures of the phone
# (web_phone_*.png) come from `node tests/web/browser.mjs phoneScreens --site build-web/site --out docs/screens`.
#
#   docs/screens/make_screens.sh BUILD_DIR     (BUILD_DIR holds a built velmora)
set -eu

build=${1:?usage: make_screens.sh BUILD_DIR}
velmora="$build/velmora"
[ -x "$velmora" ] || { echo "make_screens.sh: no velmora in $build (build the velmora target first)" >&2; exit 1; }

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

portrait="title game_line_win help_pays history minigame_pick reality_check"

status=0
# shot SCRIPT PICTURE SIZE
shot() {
  name=$(basename "$1" .vscript)
  # The house ad is the rewarded-video service of a run with a window's services; headless runs
  # use a test service that shows nothing. Every other picture runs headless, on the virtual clock.
  case $name in
    house_ad) mode="--dt 0.0166667" ;;
    *) mode=--headless ;;
  esac
  # shellcheck disable=SC2086  # $mode is one or two words on purpose
  if "$velmora" $mode --seed 1 --prefs "$work/$name.db" --fresh-prefs --script "$1" --size "$3" \
       --screenshot "$here/$2" >"$work/$name.log" 2>&1; then
    echo "docs/screens/$2"
  else
    echo "make_screens.sh: $2 failed:" >&2
    tail -n 5 "$work/$name.log" >&2
    status=1
  fi
}

for script in "$here"/scripts/*.vscript; do
  name=$(basename "$script" .vscript)
  shot "$script" "$name.png" 1280x720
  case " $portrait " in
    *" $name "*) shot "$script" "${name}_portrait.png" 780x1688 ;;
  esac
done
exit $status

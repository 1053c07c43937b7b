#!/bin/sh
# Builds the .deb with cpack, unpacks it into a scratch root (dpkg -x, no root needed), checks
# what it holds, and starts the installed game headless from there: it must find its own
# assets under the root's share/velmora, play a spin, and slotsim must check the installed
# machine file.
#
#   install_deb.sh BUILD_DIR
set -eu

build=${1:?usage: install_deb.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/velmora_*.deb)
dpkg-deb --info "$deb" | grep -q 'Depends:.*libsdl2' || { echo "the package names no SDL2 dependency" >&2; exit 1; }
root="$work/root"
dpkg -x "$deb" "$root"

for f in usr/bin/velmora usr/bin/slotsim usr/share/applications/velmora.desktop \
         usr/share/icons/hicolor/scalable/apps/velmora.svg usr/share/velmora/assets/settings.json \
         usr/share/velmora/assets/machines/tamberlyn.json usr/share/velmora/assets/art/symbols/ball.svg; do
  [ -e "$root/$f" ] || { echo "the package has no $f" >&2; exit 1; }
done
grep -q '^Exec=velmora$' "$root/usr/share/applications/velmora.desktop"
command -v desktop-file-validate >/dev/null && desktop-file-validate "$root/usr/share/applications/velmora.desktop"

# The installed game on its own assets: a machine file only the installed copy has proves it
# reads them (the source tree's would play the real one).
sed 's/"returnToPlayer": "[^"]*"/"returnToPlayer": "installed copy"/' \
  "$root/usr/share/velmora/assets/machines/tamberlyn.json" >"$work/machine.json"
mv "$work/machine.json" "$root/usr/share/velmora/assets/machines/tamberlyn.json"
cat >"$work/play.vscript" <<'SCRIPT'
ads unready
wait 10.5
tap BUTTON_CLICK_Play
wait 1.5
expect-scene Game
tap CLICK_Help
expect ReturnFigure "installed copy"
tap CLICK_Close
force [[8,0,0],[8,1,1],[8,0,0],[1,1,1],[0,0,0]]
tap CLICK_Spin
wait 6
expect TicketsText "4,989"
SCRIPT
env -u VELMORA_ASSETS "$root/usr/bin/velmora" --headless --seed 1 --prefs "$work/prefs.db" --script "$work/play.vscript"
"$root/usr/bin/slotsim" check "$root/usr/share/velmora/assets/machines/tamberlyn.json"
echo "installed and played from $deb"

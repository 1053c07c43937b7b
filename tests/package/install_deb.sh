#!/bin/sh
# Builds the .deb with cpack, unpacks it into a scratch root (dpkg -x, no root needed), checks
# what it holds (and that it pulls no MPI: slotsim-mpi has a package of its own), and starts the
# installed game headless from there: it must find its own assets under the root's
# share/velmora, play a spin, and slotsim must check the installed machine file.
#
#   install_deb.sh BUILD_DIR
set -eu

build=${1:?usage: install_deb.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb=$(ls "$work"/out/velmora_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libsdl2' || { echo "the package names no SDL2 dependency" >&2; exit 1; }
if echo "$depends" | grep -qi 'mpi'; then echo "the player's package depends on MPI: $depends" >&2; exit 1; fi
if dpkg-deb -c "$deb" | grep -q 'slotsim-mpi'; then echo "the player's package holds slotsim-mpi" >&2; exit 1; fi
# The MPI launcher, where it was built, comes in its own package.
if [ -x "$build/slotsim-mpi" ]; then
  dpkg-deb -c "$work"/out/velmora-mpi_*.deb | grep -q './usr/bin/slotsim-mpi$' ||
    { echo "no velmora-mpi package with slotsim-mpi" >&2; exit 1; }
fi
root="$work/root"
dpkg -x "$deb" "$root"

for f in usr/bin/velmora usr/bin/slotsim usr/share/applications/velmora.desktop usr/share/doc/velmora/copyright \
         usr/share/icons/hicolor/scalable/apps/velmora.svg usr/share/velmora/assets/settings.json \
         usr/share/velmora/assets/machines/tamberlyn.json usr/share/velmora/assets/art/symbols/ball.svg; do
  [ -e "$root/$f" ] || { echo "the package has no $f" >&2; exit 1; }
done
grep -q '^Exec=velmora$' "$root/usr/share/applications/velmora.desktop"
# Debian's machine-readable copyright format: its header, and a licence text for every licence named.
copyright="$root/usr/share/doc/velmora/copyright"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$'
for licence in $(sed -n 's/^License: //p' "$copyright" | sed 's/ and /\n/g' | sort -u); do
  awk -v l="$licence" '$0 == "License: " l { getline; if ($0 ~ /^ /) found = 1 } END { exit !found }' "$copyright" ||
    { echo "the copyright file names the licence $licence without its text" >&2; exit 1; }
done
command -v desktop-file-validate >/dev/null && desktop-file-validate "$root/usr/share/applications/velmora.desktop"

# The installed game on its own assets: a machine file only the installed copy has proves it
# reads them (the source tree's would play the real one).
sed -e 's/"wholeGame": [0-9.]*/"wholeGame": 12.34/' -e 's/"baseGame": [0-9.]*/"baseGame": 4.56/' \
  "$root/usr/share/velmora/assets/machines/tamberlyn.json" >"$work/machine.json"
mv "$work/machine.json" "$root/usr/share/velmora/assets/machines/tamberlyn.json"
cat >"$work/play.vscript" <<'SCRIPT'
ads unready
wait 10.5
tap BUTTON_CLICK_Play
wait 1.5
expect-scene Game
tap CLICK_Help
expect ReturnFigure "12.34%"
tap CLICK_Close
force [[8,0,0],[8,1,1],[8,0,0],[1,1,1],[0,0,0]]
tap CLICK_Spin
wait 6
expect TicketsText "4,989"
SCRIPT
env -u VELMORA_ASSETS "$root/usr/bin/velmora" --headless --seed 1 --prefs "$work/prefs.db" --script "$work/play.vscript"
"$root/usr/bin/slotsim" check "$root/usr/share/velmora/assets/machines/tamberlyn.json"
echo "installed and played from $deb"

#!/usr/bin/env bash
# Runs dieharder on the machine's Mersenne Twister and on its secure source: slotsim rng writes
# each source's raw 32-bit words to dieharder's standard input (generator 200, stdin_input_raw).
# The reports go to OUT_DIR (default build/dieharder), one file a source; docs/RANDOMNESS.md
# records the results.
#
#   tools/dieharder.sh [--quick] [OUT_DIR]
#
# The whole battery (-a) takes 20 to 40 minutes a source; --quick runs a reduced set of the tests
# (the diehard tests and the NIST ones that dieharder carries, once each at its defaults).
# SEED (default 20240601) seeds the twister; BUILD_DIR (default build) holds slotsim.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
if [ "${1:-}" = "--quick" ]; then
  quick=true
  shift
fi
BUILD_DIR=${BUILD_DIR:-build}
OUT_DIR=${1:-$BUILD_DIR/dieharder}
SEED=${SEED:-20240601}

if ! command -v dieharder >/dev/null; then
  echo "dieharder is not installed: sudo apt-get install dieharder" >&2
  exit 2
fi
if [ ! -x "$BUILD_DIR/slotsim" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target slotsim
fi
mkdir -p "$OUT_DIR"

# diehard birthdays, operm5, 32x32 and 6x8 ranks, bitstream, count-the-1s (stream and byte),
# parking lot, minimum distance, 3d spheres, squeeze, runs and craps; STS monobit, runs, serial.
quick_tests=(0 1 2 3 4 8 9 10 11 12 13 15 16 100 101 102)

for source in mt crypto; do
  report="$OUT_DIR/$source.txt"
  echo "== dieharder on slotsim rng --source $source (seed $SEED) -> $report"
  if $quick; then
    : >"$report"
    for t in "${quick_tests[@]}"; do
      "$BUILD_DIR/slotsim" rng --source "$source" --seed "$SEED" | dieharder -g 200 -d "$t" | tee -a "$report"
    done
  else
    "$BUILD_DIR/slotsim" rng --source "$source" --seed "$SEED" | dieharder -g 200 -a | tee "$report"
  fi
done
echo "== summary"
for source in mt crypto; do
  printf '%-7s PASSED %3d  WEAK %3d  FAILED %3d\n' "$source" \
    "$(grep -c PASSED "$OUT_DIR/$source.txt" || true)" "$(grep -c WEAK "$OUT_DIR/$source.txt" || true)" \
    "$(grep -c FAILED "$OUT_DIR/$source.txt" || true)"
done

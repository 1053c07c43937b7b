#!/usr/bin/env python3
"""The whole game as slotsim simulates it agrees with the game itself: a quick autoplay of the
same machine (the real game scene, headless) returns, in the long run (what it paid and what its
jackpot meters grew by), what `slotsim simulate --rules game` gives for the whole game, within
both runs' intervals widened to 99.9%. Short runs, so the interval is a few points wide: it
catches a part counted twice or left out, not a fine difference.

    whole_game_against_autoplay.py SLOTSIM VELMORA MACHINE
"""
import json
import math
import subprocess
import sys

Z95, Z999 = 1.96, 3.29


def run_json(command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({done.returncode}):\n{done.stderr}")
    return json.loads(done.stdout)


def main(slotsim, velmora, machine):
    simulated = run_json([slotsim, "simulate", machine, "--rules", "game", "--spins", "10000000", "--seed", "5",
                          "--threads", "2", "--json"])["wholeGame"]
    played = run_json([velmora, "--machine", machine, "--autoplay", "30000", "--quick", "--dt", "0.5", "--seed", "5"])
    whole, low, high = simulated["return"], *simulated["returnCI95"]
    long_run = played["longRunReturnPercent"]
    played_low, played_high = played["ci95Percent"]
    # Half widths at 95%, in standard errors of each, combined and widened.
    spread = math.hypot((high - low) / 2, (played_high - played_low) / 2) * Z999 / Z95
    print(f"simulated whole game {whole:.3f}% ({low:.3f} .. {high:.3f}); autoplay in the long run {long_run:.3f}% "
          f"({played_low:.3f} .. {played_high:.3f} for what it paid); allowed difference {spread:.3f}")
    if abs(whole - long_run) > spread:
        sys.exit("the simulated whole game and the autoplay disagree")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    main(*sys.argv[1:])

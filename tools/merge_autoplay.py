#!/usr/bin/env python3
"""Merges the JSON summaries of several `velmora --autoplay` runs (one per seed, run side by
side) into one summary of the same shape: counts and credits add up, the rounds' spread is
pooled, and every percentage and the 95% interval are worked out again.

    tools/merge_autoplay.py run-1.json run-2.json ... > merged.json
"""
import json
import math
import sys

Z95 = 1.96


def percent(part, whole):
    return 100.0 * part / whole if whole else 0.0


def add_booked(rows, into, total_bet):
    for name, row in rows.items():
        b = into.setdefault(name, {"credits": 0, "wins": 0})
        b["credits"] += row["credits"]
        b["wins"] += row["wins"]
    for b in into.values():
        b["returnPercent"] = percent(b["credits"], total_bet)


def merge(runs):
    same = {key: {json.dumps(r[key]) for r in runs} for key in ("bet", "quick")}
    for key, values in same.items():
        if len(values) > 1:
            sys.exit(f"merge_autoplay: the runs differ in {key}: {', '.join(sorted(values))}")

    total = lambda key: sum(r[key] for r in runs)
    spins, total_bet, total_won = total("spins"), total("totalBet"), total("totalWon")

    # Rounds: back from each run's count, mean and deviation to sums, pooled, and out again.
    n = s1 = s2 = 0.0
    for r in runs:
        k, sd = r["rounds"]["count"], r["rounds"]["standardDeviation"]
        mean = r["totalWon"] / r["totalBet"] if r["totalBet"] else 0.0
        n, s1, s2 = n + k, s1 + k * mean, s2 + (k - 1) * sd * sd + k * mean * mean
    mean = s1 / n if n else 0.0
    sd = math.sqrt(max(0.0, (s2 - n * mean * mean) / (n - 1))) if n > 1 else 0.0
    half = 100.0 * Z95 * sd / math.sqrt(n) if n else 0.0

    won = {"lines": {}, "scatters": {}, "jackpots": {}}
    for group in won:
        for r in runs:
            add_booked(r["won"][group], won[group], total_bet)
    for single in ("freeSpins", "bonusGames"):
        credits = sum(r["won"][single]["credits"] for r in runs)
        wins = sum(r["won"][single]["wins"] for r in runs)
        won[single] = {"credits": credits, "wins": wins, "returnPercent": percent(credits, total_bet)}

    free_spin_triggers = {}
    for r in runs:
        for matches, count in r["triggers"]["freeSpins"].items():
            free_spin_triggers[matches] = free_spin_triggers.get(matches, 0) + count

    base = sum(b["credits"] for group in ("lines", "scatters") for b in won[group].values())
    # What the meters hold more at the end than at the start is owed to a later jackpot winner.
    meters = sum(sum(r["jackpotMeters"]["end"]) - sum(r["jackpotMeters"]["start"]) for r in runs)
    long_run = percent(total_won + meters, total_bet)
    frames = total("frames")
    return {
        "runs": len(runs),
        "seeds": [r.get("seed") for r in runs],
        "bet": runs[0]["bet"],
        "quick": runs[0]["quick"],
        "spins": spins,
        "freeSpins": total("freeSpins"),
        "totalBet": total_bet,
        "totalWon": total_won,
        "returnPercent": percent(total_won, total_bet),
        "ci95Percent": [percent(total_won, total_bet) - half, percent(total_won, total_bet) + half],
        "longRunReturnPercent": long_run,
        "longRunCi95Percent": [long_run - half, long_run + half],
        "baseGameReturnPercent": percent(base, total_bet),
        "hitFrequency": sum(r["hitFrequency"] * r["spins"] for r in runs) / spins if spins else 0.0,
        "won": won,
        "triggers": {"freeSpins": free_spin_triggers, "bonusGame": sum(r["triggers"]["bonusGame"] for r in runs)},
        "rounds": {"count": int(n), "standardDeviation": sd, "spinsForOnePoint": math.ceil((Z95 * 100.0 * sd) ** 2)},
        "jackpotMeters": {"growth": sum(r["jackpotMeters"]["growth"] for r in runs),
                          "growthPercent": percent(sum(r["jackpotMeters"]["growth"] for r in runs), total_bet)},
        "frames": frames,
        "seconds": total("seconds"),
        "framesPerSpin": frames / spins if spins else 0.0,
        "unbookedSpins": total("unbookedSpins"),
        "balanceAgrees": all(r["balance"]["agrees"] for r in runs),
    }


def main(paths):
    if not paths:
        sys.exit(__doc__.strip())
    runs = []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                runs.append(json.load(f))
        except (OSError, ValueError) as e:
            sys.exit(f"merge_autoplay: {path}: {e}")
    print(json.dumps(merge(runs), indent=2, sort_keys=True))


if __name__ == "__main__":
    main(sys.argv[1:])

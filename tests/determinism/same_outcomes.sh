#!/bin/sh
# Plays the same seed twice with autoplay, once in quick mode and once as given, and fails unless
# both showed the same grids, paid the same and kept the same balance spin after spin (the summary's
# outcomeDigest), over the same number of paid spins.
#   same_outcomes.sh VELMORA SPINS SEED [autoplay options of the second run...]
set -eu
velmora=$1 spins=$2 seed=$3
shift 3
digest() { "$velmora" --autoplay "$spins" --seed "$seed" "$@" 2>/dev/null | sed -n 's/.*"outcomeDigest": *"\([0-9a-f]*\)".*/\1/p'; }
reference=$(digest --quick)
run=$(digest "$@")
echo "quick: $reference, $*: $run"
[ -n "$reference" ] && [ "$reference" = "$run" ]

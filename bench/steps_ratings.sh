#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rates every puzzle of each set with `vintrel --steps --rate` (release build) and tallies the
# hardest technique each needs, the levels, and forcing chains per thousand puzzles.
#   bash bench/steps_ratings.sh [step]   (the published 17-given set: every step-th puzzle,
#                                         default 1; the forum's hardest: every 250th)
set -euo pipefail
cd "$(dirname "$0")/.."
step=${1:-1}
cmake --preset release >/dev/null
cmake --build --preset release --target vintrel >/dev/null
bin=build/release/vintrel
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

tally() { # name file
  local start end
  start=$(date +%s%N)
  "$bin" --steps "$2" --rate >"$tmp/rated" 2>/dev/null || true
  end=$(date +%s%N)
  awk -F'\t' -v name="$1" -v ms=$(((end - start) / 1000000)) '
    $1 != "-" { n++; tech[$3]++; level[$2]++; if ($3 == "forcing-chain") fc++; sum += $1 }
    END {
      printf "%s: %d puzzles in %d ms, mean rating %.2f, forcing chain hardest %d (%.1f per 1000)\n",
             name, n, ms, n ? sum / n : 0, fc, n ? 1000 * fc / n : 0
      printf "  levels:"; for (l in level) printf " %s %d", l, level[l]; printf "\n"
      printf "  hardest:"; for (t in tech) printf " %s %d", t, tech[t]; printf "\n"
    }' "$tmp/rated"
}

for set in qqwing-simple qqwing-easy qqwing-intermediate qqwing-expert seventeen hardest; do
  tally "$set" "tests/puzzles/$set.txt"
done
for set in seventeen:$step forum-hardest-11plus:250; do
  name=${set%%:*} every=${set##*:}
  file=../shared/puzzles/$name.txt.xz
  [[ -f $file ]] || continue
  xz -dc "$file" | cut -c1-81 | awk -v s="$every" 'NR % s == 0' >"$tmp/$name.txt"
  tally "published $name (every ${every})" "$tmp/$name.txt"
done

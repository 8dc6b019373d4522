#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The solving steps beside Debian's qqwing (qqwing --solve), which explains singles, pairs,
# pointing and box-line steps and guesses beyond them: per set, the share of puzzles each brings
# to the end without a guess, and the time for the whole path of all of them.
#   bash bench/steps_vs_qqwing.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
command -v qqwing >/dev/null ||
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq qqwing; }
cmake --preset dev >/dev/null
cmake --build --preset dev --target bench_steps >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

shared=../shared/puzzles
for set in qqwing-simple qqwing-easy qqwing-intermediate qqwing-expert seventeen hardest \
           seventeen.txt.xz forum-hardest-11plus.txt.xz; do
  case $set in
    *.xz) [[ -f $shared/$set ]] || continue
          step=1; [[ $set == forum* ]] && step=250
          xz -dc "$shared/$set" | awk -v s=$step 'NR % s == 1 || s == 1' ;;
    *) grep -E '^[.0-9]{81}' "tests/puzzles/$set.txt" ;;
  esac | cut -c1-81 >"$tmp/puzzles"
  qqwing --solve --stats --csv --nosolution --timer <"$tmp/puzzles" 2>/dev/null |
    awk -F, -v set="$set" 'NR > 1 && NF > 9 { n++; t += $1; if ($9 == 0) plain++ }
      END { printf "qqwing   %-28s %6d puzzles, %5.1f%% without a guess, %9.1f ms for all\n",
            set, n, 100 * plain / n, t }'
done
build/dev/bench/bench_steps --benchmark_counters_tabular=true 2>/dev/null

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a command-line job costs beside the least Qt Core command (bench/bare_core: read standard
# input, print a line), in the release build, taking turns, medians of CPU time (user + system):
# `vintrel --steps -` on one puzzle, whose steps take about a millisecond, and
# `vintrel --read-picture` on a photo. Both need no display.
#   bash bench/cli_start.sh [runs]   (default 41 runs of each)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-41}
bash scripts/setup.sh
cmake --preset release -DVINTREL_BENCHMARKS=ON >/dev/null
cmake --build --preset release --target vintrel bare_core vintrel_picture >/dev/null
bin=build/release
puzzle=$(head -1 tests/puzzles/qqwing-expert.txt)
photo=tests/pictures/image1.jpg
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

cpu_ms() { # command... -> CPU milliseconds (user + system) of one run, to the microsecond
  local TIMEFORMAT='%3U %3S' t
  t=$( { time "$@" >/dev/null 2>/dev/null <<<"$puzzle"; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.1f\n", (a[1] + a[2]) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$bin/cli.bare"; : >"$bin/cli.steps"; : >"$bin/cli.picture"
for _ in $(seq "$runs"); do
  cpu_ms "$bin/bench/bare_core" >>"$bin/cli.bare"
  cpu_ms "$bin/vintrel" --steps - >>"$bin/cli.steps"
  cpu_ms "$bin/vintrel" --read-picture "$photo" >>"$bin/cli.picture"
done
bare=$(median <"$bin/cli.bare")
steps=$(median <"$bin/cli.steps")
picture=$(median <"$bin/cli.picture")
echo "bare Qt Core command: $bare ms CPU"
awk -v b="$bare" -v s="$steps" 'BEGIN { printf "vintrel --steps -: %s ms CPU, %.1fx\n", s, (b ? s / b : 0) }'
echo "vintrel --read-picture (a 640x480-class photo): $picture ms CPU"

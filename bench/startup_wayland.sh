#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of Vintrel beside a bare Qt window (a QLabel in a QWidget) on Wayland: both in the
# release build, on a private headless sway (tests/desktop.sh), taking turns, with medians. The
# time runs from the start of the process to the compositor's word that its window is on screen
# (sway maps a window at its first frame, and says so to a subscriber at once). Vintrel restores
# a kept board of 60 entries (bench/kept-60.sdk) as it starts.
#   bash bench/startup_wayland.sh [runs] [empty]   (default 25 runs of each; "empty": no board)
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} != --inside ]]; then
  bash scripts/setup.sh
  cmake --preset release -DVINTREL_BENCHMARKS=ON >/dev/null
  cmake --build --preset release --target vintrel bare_window >/dev/null
  exec bash tests/desktop.sh wayland -- bash "$0" --inside "$@"
fi
shift
runs=${1:-25}
kept=bench/kept-60.sdk
[[ ${2:-} == empty ]] && kept=
bin=build/release
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME/Vintrel"

measure() { # program -> ms from its start to its window on screen
  rm -f "$XDG_DATA_HOME/Vintrel/board.sdk"
  [[ -z $kept ]] || cp "$kept" "$XDG_DATA_HOME/Vintrel/board.sdk"
  coproc Events { exec swaymsg -m -t subscribe '["window"]'; }
  local events=$Events_PID
  exec {heard}<&"${Events[0]}"
  sleep 0.2
  local start end line
  start=$(date +%s%N)
  "$1" 2>/dev/null &
  local pid=$!
  while read -r -t 10 line <&"$heard"; do
    if [[ $line == *'"change": "new"'* || $line == *'"change":"new"'* ]]; then
      end=$(date +%s%N)
      break
    fi
  done
  kill "$pid" "$events" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  wait "$events" 2>/dev/null || true
  exec {heard}<&-
  echo $(((end - start) / 1000)) | awk '{printf "%.1f\n", $1 / 1000}'
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for i in $(seq "$runs"); do
  measure "$bin/bench/bare_window" >>"$tmp/bare"
  measure "$bin/vintrel" >>"$tmp/vintrel"
done
bare=$(median <"$tmp/bare")
vintrel=$(median <"$tmp/vintrel")
printf '%-12s %14s\n' program "on screen ms"
printf '%-12s %14s\n' bare "$bare" vintrel "$vintrel"
awk -v a="$vintrel" -v b="$bare" 'BEGIN {printf "ratio %.2fx\n", a / b}'

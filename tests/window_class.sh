#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a real X display: its window's class names the desktop entry, so a
# desktop ties the window to the menu entry and its icon. Skipped (77) without Xvfb or xprop.
set -uo pipefail
program=$1
command -v xvfb-run >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null ||
  { echo "xvfb-run, xprop or xwininfo missing: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data program
classes=$(xvfb-run -a bash -c '
  unset QT_QPA_PLATFORM
  "$program" 2>/dev/null &
  for _ in $(seq 50); do
    window=$(xwininfo -root -tree | grep "\"Vintrel\"" | grep -o "0x[0-9a-f]*" | head -1)
    [[ -n $window ]] && break
    sleep 0.1
  done
  [[ -n $window ]] && xprop -id "$window" WM_CLASS
  kill %1')
echo "$classes"
if [[ $classes == *'"org.vintrel.Vintrel"'* ]]; then
  echo "1 passed, 0 failed"
else
  echo "0 passed, 1 failed"
  exit 1
fi

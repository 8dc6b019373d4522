#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a Wayland compositor of its own (run through desktop.sh wayland), with the
# clipboard of another program: a puzzle copied by wl-copy is pasted with Ctrl+V, and the board
# copied with Ctrl+Shift+C is what wl-paste reads. The keys come through wtype's virtual keyboard.
#   clipboard_wayland.sh PROGRAM
set -uo pipefail
program=$1
[[ -n ${WAYLAND_DISPLAY:-} ]] || { echo "no Wayland display: skipped"; exit 77; }
for tool in wl-copy wl-paste wtype; do
  command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
failed=0
fail() { echo "FAIL: $*"; failed=1; }

data=$(mktemp -d)
cleanup() { [[ -n ${window:-} ]] && kill -9 "$window" 2>/dev/null; rm -rf "$data"; }
trap cleanup EXIT
puzzle="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"

XDG_DATA_HOME=$data "$program" 2>>"$data/err" &
window=$!
for _ in $(seq 100); do [[ -S $data/Vintrel/vintrel.socket ]] && break; sleep 0.1; done

wl-copy "$puzzle"
wtype -s 200 -M ctrl -k v -m ctrl -s 200
for _ in $(seq 50); do grep -qx "$puzzle" "$data/Vintrel/board.sdk" 2>/dev/null && break; sleep 0.1; done
grep -qx "$puzzle" "$data/Vintrel/board.sdk" 2>/dev/null ||
  fail "the puzzle that wl-copy copied was not pasted"

wl-copy "not the board"
wtype -s 200 -M ctrl -M shift -k c -m shift -m ctrl -s 200
for _ in $(seq 50); do [[ $(wl-paste -n 2>/dev/null) == "$puzzle" ]] && break; sleep 0.1; done
copied=$(wl-paste -n 2>/dev/null)
[[ $copied == "$puzzle" ]] || fail "wl-paste read '$copied' after Copy Board"

if [[ $failed -eq 0 ]]; then
  echo "1 passed, 0 failed"
else
  cat "$data/err"
  echo "0 passed, 1 failed"
fi
exit $failed

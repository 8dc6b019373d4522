#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program on a Wayland compositor of its own (run through desktop.sh wayland): its
# window's app id and title name the desktop entry, and a later start that hands a file over
# brings the running window forward with the activation token its launcher gave it, the way a
# Wayland desktop allows; without a token the compositor leaves the focus where it is.
#   come_forward.sh PROGRAM TOKEN_TOOL
set -uo pipefail
program=$1
token_tool=$2
[[ -n ${WAYLAND_DISPLAY:-} && -n ${SWAYSOCK:-} ]] || { echo "no sway to talk to: skipped"; exit 77; }
[[ -x $token_tool ]] || { echo "no tool to ask for activation tokens: skipped"; exit 77; }
failed=0
fail() { echo "FAIL: $*"; failed=1; }

data=$(mktemp -d)
started=()
cleanup() { kill -9 "${started[@]}" 2>/dev/null; rm -rf "$data"; }
trap cleanup EXIT
puzzle=$data/puzzle.txt
echo "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79" >"$puzzle"

window() { # window PID: "app_id|title|focused" of the process's window, as sway has it
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("pid") == int(sys.argv[1]) and node.get("type") in ("con", "floating_con"):
        print("%s|%s|%s" % (node.get("app_id"), node.get("name"), node.get("focused")))
        break' "$1"
}
wait_for() { # wait_for PID WHAT: waits up to 10 s for the window to read WHAT
  for _ in $(seq 100); do [[ $(window "$1") == "$2" ]] && return 0; sleep 0.1; done
  return 1
}
start() { # start DATA: one copy keeping its board under DATA; its process id in $!
  XDG_DATA_HOME=$data/$1 "$program" 2>>"$data/err" &
  started+=($!)
}

start first
first=$!
wait_for "$first" "org.vintrel.Vintrel|Vintrel|True" ||
  fail "the window's app id and title are not the desktop entry's: '$(window "$first")'"
for _ in $(seq 100); do [[ -S $data/first/Vintrel/vintrel.socket ]] && break; sleep 0.1; done

# Another window takes the focus: a copy of its own, keeping another board.
start second
second=$!
wait_for "$second" "org.vintrel.Vintrel|Vintrel|True" || fail "the second window got no focus"

unset XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
XDG_DATA_HOME=$data/first timeout 60 "$program" "$puzzle" 2>>"$data/err"
status=$?
[[ $status -eq 0 ]] || fail "a later start without a token ended with $status"
sleep 1
[[ $(window "$second") == *"|True" ]] || fail "without a token the focus moved all the same"

grep -q '^53\.\.7' "$data/first/Vintrel/board.sdk" 2>/dev/null ||
  fail "the handed file did not open in the running window"

# A start without a file only brings the window forward: no box of its own takes the focus.
token=$("$token_tool") || fail "the compositor gave no token"
XDG_ACTIVATION_TOKEN=$token XDG_DATA_HOME=$data/first timeout 60 "$program" 2>>"$data/err"
status=$?
[[ $status -eq 0 ]] || fail "a later start with a token ended with $status"
wait_for "$first" "org.vintrel.Vintrel|Vintrel|True" ||
  fail "the running window did not come forward with the token: '$(window "$first")'"

if [[ $failed -eq 0 ]]; then
  echo "1 passed, 0 failed"
else
  echo "standard error of the copies:"
  cat "$data/err"
  echo "0 passed, 1 failed"
fi
exit $failed

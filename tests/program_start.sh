#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program at start: its command line answers without a display, and a display or
# platform that cannot be opened ends it with one line on standard error and status 1, never an
# abort or a core dump.
set -uo pipefail
program=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

run() { # run ENV... -- ARGS...: sets status, out, err
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${envs[@]}" "$program" "$@" 2>/tmp/vintrel-start-err.$$)
  status=$?
  err=$(cat /tmp/vintrel-start-err.$$)
  rm -f /tmp/vintrel-start-err.$$
}

run -- --help
[[ $status -eq 0 && $out == "Usage: vintrel [options] [file]"* && $out == *"--version"* && -z $err ]] ||
  fail "--help: $status '$out' $err"
run -- --help-all
[[ $status -eq 0 && $out == "Usage: vintrel [options] [file]"* && $out == *"--platform"* && -z $err ]] ||
  fail "--help-all: $status $err"
run -- --version
[[ $status -eq 0 && $out == "vintrel "[0-9]* && -z $err ]] || fail "--version: $status '$out'"
run -- --bogus
[[ $status -ne 0 && -z $out && $err == *"Unknown option 'bogus'"* ]] || fail "unknown option: $status '$err'"

for case in "DISPLAY=:99" "DISPLAY=nohost:0" "DISPLAY=garbage" "QT_QPA_PLATFORM=wayland" \
            "WAYLAND_DISPLAY=wayland-99" "QT_QPA_PLATFORM=bogus" "NO_DISPLAY_AT_ALL=1"; do
  run "$case" "HOME=/nonexistent" --
  lines=$(printf '%s\n' "$err" | grep -c .)
  [[ $status -eq 1 ]] || fail "$case: status $status (134 is an abort)"
  [[ $lines -eq 1 && $err == "vintrel: "* ]] || fail "$case: want one line of its own, got: $err"
  echo "$case -> $err"
done
[[ $failed -eq 0 ]] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs commands on a real desktop of their own: "x11" (a private Xvfb, Qt's xcb platform) or
# "wayland" (a private headless sway, Qt's Wayland platform). Either way nothing of the user's own
# session is touched, and the commands see the desktop alone: DISPLAY or WAYLAND_DISPLAY, and
# SWAYSOCK for swaymsg on Wayland.
#   desktop.sh x11|wayland -- COMMAND [ARGS...]   one command, its status
#   desktop.sh x11|wayland TEST...                each Qt Test program in turn, one line each
# Skipped (77) when the desktop's tools are missing.
set -uo pipefail
kind=$1
shift
run=()
inside=0 # 1: already on the private X display this script started
if [[ ${1:-} == --inside ]]; then
  inside=1
  shift
fi
if [[ ${1:-} == -- ]]; then
  shift
  run=("$@")
  set --
fi

case $kind in
x11)
  command -v xvfb-run >/dev/null || { echo "xvfb-run missing: skipped"; exit 77; } ;;
wayland)
  command -v sway >/dev/null && command -v swaymsg >/dev/null ||
    { echo "sway missing: skipped"; exit 77; } ;;
*)
  echo "usage: desktop.sh x11|wayland [-- COMMAND...] [TEST...]" >&2
  exit 2 ;;
esac

private=$(mktemp -d)
compositor=
cleanup() {
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
  rm -rf "$private"
}
trap cleanup EXIT

# The tests: each in turn, its closing line kept; a crash or a hang counts as a failure.
tests() {
  local failed=0 passed=0 test line
  for test in "$@"; do
    log=$private/$(basename "$test").log
    timeout 300 "$test" >"$log" 2>&1
    status=$?
    # Qt 6.4's Wayland client can free a frame callback twice when a window hides just as the
    # compositor answers its frame (fixed in Qt 6.5); libwayland then aborts. Such a crash is
    # said and the program run once more; any other failure, or the same one again, stands.
    if [[ $status -ne 0 && $kind == wayland ]] &&
      grep -q "wl_proxy_unref: Assertion .proxy->refcount > 0' failed" "$log"; then
      echo "$(basename "$test") on $kind: aborted in libwayland (wl_proxy_unref), run again"
      timeout 300 "$test" >"$log" 2>&1
      status=$?
    fi
    line=$(grep '^Totals:' "$log")
    echo "$(basename "$test") on $kind: ${line:-no result (status $status)}"
    if [[ $status -eq 0 ]]; then
      passed=$((passed + 1))
    else
      failed=$((failed + 1))
      if [[ -n $line ]]; then
        grep -E '^(FAIL!|   (Actual|Expected|Loc))' "$log" | head -40
      else
        # Ended before its closing line: what it said last before any stack trace, then the
        # top frames of each thread in the trace (the crashing one is among them).
        awk '/=== Stack trace ===/ { exit } !/^(PASS|QDEBUG)/' "$log" | tail -20
        awk '/=== Stack trace ===/ { trace = 1 } trace && /^Thread / { print; frames = 0 }
             trace && /^#[0-9]/ && frames++ < 8' "$log" | head -80
      fi
    fi
  done
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}

if [[ $kind == x11 ]]; then
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  if [[ $inside -eq 1 ]]; then
    tests "$@"
    exit $?
  fi
  if [[ ${#run[@]} -gt 0 ]]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" "${run[@]}"
  else
    xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" x11 --inside "$@"
  fi
  exit $?
fi

# sway refuses to run as root (it could not give the rights up for good): as root it runs as
# nobody, in a runtime folder of nobody's, and root's programs still reach its socket.
server=$private/server
mkdir -m 0700 "$server"
as=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody:nogroup "$server"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
cat >"$private/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1920x1080
xwayland disable
focus_on_window_activation focus
EOF
chmod 0644 "$private/sway.conf"
chmod 0711 "$private"
env -i PATH="$PATH" HOME="$server" XDG_RUNTIME_DIR="$server" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as[@]}" sway -c "$private/sway.conf" >"$private/sway.log" 2>&1 </dev/null &
compositor=$!
for _ in $(seq 100); do
  socket=$(find "$server" -maxdepth 1 -name 'wayland-*' -type s 2>/dev/null | head -1)
  ipc=$(find "$server" -maxdepth 1 -name 'sway-ipc.*' -type s 2>/dev/null | head -1)
  [[ -n $socket && -n $ipc ]] && break
  sleep 0.1
done
if [[ -z $socket || -z $ipc ]]; then
  echo "sway did not start:"
  cat "$private/sway.log"
  exit 1
fi
mkdir -m 0700 "$private/client"
export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc XDG_RUNTIME_DIR=$private/client QT_QPA_PLATFORM=wayland
unset DISPLAY
if [[ ${#run[@]} -gt 0 ]]; then
  "${run[@]}"
  exit $?
fi
tests "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program under a private Xvfb and a private accessibility bus, read by an AT-SPI
# client (screen_reader.py, Debian's pyatspi). Skipped (77) when those tools are missing.
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done
[[ -x $launcher ]] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "at-spi2-core or python3-pyatspi missing: skipped"; exit 77; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export program here launcher XDG_DATA_HOME=$data
xvfb-run -a dbus-run-session -- bash -c '
  "$launcher" --launch-immediately 2>/dev/null &
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" 2>"$XDG_DATA_HOME/err" &
  window=$!
  for _ in $(seq 50); do
    /usr/bin/python3 -c "
import pyatspi, sys
sys.exit(0 if any(a is not None and a.name == \"Vintrel\" for a in pyatspi.Registry.getDesktop(0)) else 1)
" 2>/dev/null && break
    sleep 0.2
  done
  /usr/bin/python3 "$here/screen_reader.py"
  status=$?
  kill "$window" 2>/dev/null || { echo "the program ended early; it said:"; cat "$XDG_DATA_HOME/err"; }
  exit $status' 2>&1 | grep -v "dbus-daemon\|SpiRegistry"
exit "${PIPESTATUS[0]}"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: starts a private Xvfb (it picks a free display number and
# writes it to a file), points DISPLAY at it, and stops it on exit. Sets tmp to a scratch folder.
tmp=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [[ -s "$tmp/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")"
unset QT_QPA_PLATFORM

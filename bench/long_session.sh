#!/usr/bin/env bash
# Resident memory over a long session of the release build on a private Xvfb display.
#   bash bench/long_session.sh [cycles] [step]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release -DVINTREL_BENCHMARKS=ON >/dev/null
cmake --build --preset release --target long_session >/dev/null
tmp=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$tmp/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [[ -s "$tmp/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")"
unset QT_QPA_PLATFORM
build/release/bench/long_session "${1:-1000}" "${2:-100}"

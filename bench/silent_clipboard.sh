#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long Ctrl+V waits on a clipboard owner that never hands its data over, under a private
# Xvfb: one that answers nothing, and one that lists text among its formats but never sends it.
# One clipboard time-out of Qt's (5 s) at most, under a busy cursor.
#   bash bench/silent_clipboard.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target silent_owner silent_paste >/dev/null
bin=build/dev/bench
source bench/xvfb.sh
export XDG_DATA_HOME="$tmp/data"
for mode in silent lists; do
  "$bin/silent_owner" "$mode" >"$tmp/owner" &
  owner=$!
  for _ in $(seq 50); do grep -q owning "$tmp/owner" && break; sleep 0.1; done
  "$bin/silent_paste" "$mode" 2>/dev/null
  kill "$owner"
  wait "$owner" 2>/dev/null || true
done

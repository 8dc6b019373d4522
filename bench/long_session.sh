#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory over a long session of the release build on a private Xvfb display.
#   bash bench/long_session.sh [cycles] [step]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release -DVINTREL_BENCHMARKS=ON >/dev/null
cmake --build --preset release --target long_session >/dev/null
source bench/xvfb.sh
build/release/bench/long_session "${1:-1000}" "${2:-100}"

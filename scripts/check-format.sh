#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C or C++ file of the project is out of the format .clang-format gives.
set -euo pipefail
cd "$(dirname "$0")/.."
read -r -a rooms <<<"$(bash scripts/rooms.sh --all)"
find "${rooms[@]}" \
  \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0 | xargs -0 clang-format --dry-run --Werror

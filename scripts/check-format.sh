#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project is out of the format .clang-format gives.
set -euo pipefail
cd "$(dirname "$0")/.."
find board components main_window about program storage steps steps_window picture picture_window tools help translations tests bench \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Trains the digit model built into the program and writes picture/digits.yml; the same fonts
# and photos give the same file, byte for byte.
#
#   tools/train-digits.sh [PICTURES]          train and write the model
#   tools/train-digits.sh --folds [PICTURES]  cross-validate: five folds split by puzzle
#
# PICTURES is the folder of newspaper photos with their printed digits (the "Sudoku Dataset" by
# Baptiste Wicht and Jean Hennebert, CC-BY-4.0); by default the shared folder beside the
# checkout. The fonts are Debian's packages that scripts/setup.sh installs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folds=()
if [[ ${1:-} == --folds ]]; then
  folds=(--folds)
  shift
fi
pictures=${1:-$root/../shared/pictures}
bash "$root/scripts/setup.sh"
cmake --preset dev >/dev/null
cmake --build --preset dev --target train_digits >/dev/null
if [[ ${#folds[@]} -gt 0 ]]; then
  exec "$root/build/dev/train_digits" --folds "$pictures"
fi
"$root/build/dev/train_digits" "$pictures" "$root/picture/digits.yml"
echo "Wrote picture/digits.yml"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings translations/*.ts up to date with the texts in the source: new texts come in unfinished,
# texts that are gone leave. With --check the files stay as they are: the script fails, naming
# what lupdate would change, when any text is missing from them or left over in them.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
read -r -a rooms <<<"$(bash scripts/rooms.sh --texts)"
check=0
[[ ${1:-} == --check ]] && check=1

out=translations
if [[ $check -eq 1 ]]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  cp translations/*.ts "$out"/
fi
options=(-no-obsolete -locations none
         -tr-function-alias QT_TRANSLATE_NOOP+=VINTREL_TEXT,QT_TRANSLATE_NOOP3+=VINTREL_TEXT3)
"$lupdate" -silent "${options[@]}" "${rooms[@]}" -ts "$out"/vintrel_{de,fr,es,it,nl}.ts
# English needs only its plural forms ("1 entry", "2 entries").
"$lupdate" -silent "${options[@]}" -pluralonly "${rooms[@]}" -ts "$out"/vintrel_en.ts

if [[ $check -eq 1 ]]; then
  changed=0
  for ts in translations/*.ts; do
    diff -u "$ts" "$out/$(basename "$ts")" || changed=1
  done
  if [[ $changed -eq 1 ]]; then
    echo "The translations are not up to date with the source: run scripts/update-translations.sh"
    echo "and translate what is new."
    echo "0 passed, 1 failed"
    exit 1
  fi
  echo "1 passed, 0 failed"
fi

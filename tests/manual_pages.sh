#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every manual page renders without a warning from troff, and holds no control character that
# troff would print as something else (a form feed where "\f" was meant).
set -uo pipefail
cd "$(dirname "$0")/.."
failed=0
for page in data/vintrel.6 data/man/*.6; do
  if LC_ALL=C grep -nP '[\x00-\x08\x0b-\x1f\x7f]' "$page"; then
    echo "FAIL: $page holds a control character"
    failed=1
  fi
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -K utf8 -ww -z "$page" 2>&1)
  if [[ -n $warnings ]]; then
    echo "FAIL: $page: $warnings"
    failed=1
  fi
done
[[ $failed -eq 0 ]] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# desktop.sh runs a test program once more only when it aborted in libwayland's wl_proxy_unref
# (Qt 6.4's frame-callback race), and says so; the same abort twice, or any other failure,
# fails. Fake test programs stand in for Qt Test ones.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "tst_fake: ../src/wayland-client.c:230: wl_proxy_unref: Assertion \`proxy->refcount > 0' failed." \
  >"$work/race"
# once: aborts in the race the first time, passes the second.
cat >"$work/once" <<SCRIPT
#!/usr/bin/env bash
if [[ ! -e "$work/once.ran" ]]; then
  touch "$work/once.ran"
  cat "$work/race"
  exit 134
fi
echo "Totals: 1 passed, 0 failed, 0 skipped, 0 blacklisted, 1ms"
SCRIPT
cat >"$work/always" <<SCRIPT
#!/usr/bin/env bash
cat "$work/race"
exit 134
SCRIPT
cat >"$work/failing" <<'SCRIPT'
#!/usr/bin/env bash
echo "FAIL!  : TestFake::thing() Compared values are not the same"
echo "Totals: 0 passed, 1 failed, 0 skipped, 0 blacklisted, 1ms"
exit 1
SCRIPT
chmod +x "$work/once" "$work/always" "$work/failing"

failed=0
check() { # name, expected status (0 or 1), whether "run again" is said (yes or no), program
  local output status said=no
  output=$(bash "$here/desktop.sh" wayland "$4" 2>&1)
  status=$?
  [[ $status -eq 77 ]] && { echo "$output"; exit 77; }
  [[ $output == *"run again"* ]] && said=yes
  if [[ $((status != 0)) -ne $2 || $said != "$3" ]]; then
    echo "$1: status $status, rerun said: $said"
    echo "$output"
    failed=1
  fi
}
check "aborted in the race once" 0 yes "$work/once"
check "aborted in the race twice" 1 yes "$work/always"
check "failed otherwise" 1 no "$work/failing"
exit $failed

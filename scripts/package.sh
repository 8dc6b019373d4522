#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Vintrel into build/release/. The build settings come from the
# environment when set: VINTREL_MAINTAINER ("Name <address>"), VINTREL_CONTACT_EMAIL (the About
# dialog's address) and VINTREL_SCREENSHOT_URL (the published screenshot in the AppStream data).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
settings=(-DVINTREL_BENCHMARKS=OFF)
for name in VINTREL_MAINTAINER VINTREL_CONTACT_EMAIL VINTREL_SCREENSHOT_URL; do
  [[ -n "${!name:-}" ]] && settings+=("-D$name=${!name}")
done
cmake --preset release "${settings[@]}"
cmake --build --preset release
(cd build/release && cpack)
ls build/release/*.deb

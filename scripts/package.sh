#!/usr/bin/env bash
# Builds the Debian package of Vintrel into build/release/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release
(cd build/release && cpack)
ls build/release/*.deb

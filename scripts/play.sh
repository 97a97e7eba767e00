#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window. Options pass through, e.g.
#   scripts/play.sh --new R --country 3 --window 2340x1080
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec "${BUILD_DIR:-build}/marchlands" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
# Until the window app lands this runs the headless driver on a demo script and prints its dump.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "${BUILD_DIR:-build}/marchlands" --headless scripts/demo.txt "$@"

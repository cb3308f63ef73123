#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/setup.sh"

install_packages play
build release build tidehold
exec "$root/build/tidehold" "$@"

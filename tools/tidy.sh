#!/usr/bin/env bash
# Runs clang-tidy over every source, or over those whose path matches an argument. It takes several minutes.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/setup.sh"

install_packages play tidy
build quick build/quick
run-clang-tidy-16 -p "$root/build/quick" -quiet "${@:-\.cpp$}" 2>&1 | { grep -vE '^(clang-tidy-16 |[0-9]+ warnings? generated)' || true; }

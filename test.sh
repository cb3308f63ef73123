#!/usr/bin/env bash
# Installs what is missing, and runs every check: formatting, the tests, the scenarios and a real window.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/setup.sh"
cd "$root"

install_packages play test

echo "== Formatting"
find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-16 --dry-run --Werror

echo "== Building"
build release build tidehold playtest bench
build sanitize build/sanitize tidehold playtest unit_tests

echo "== Tests and short scenarios, under the sanitizers"
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error --progress

echo "== Every scenario and the real window, optimised"
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error

#!/usr/bin/env bash
# Runs clang-tidy over every source, or over those whose path matches an argument. It takes about 90 CPU-minutes;
# on a shared machine, bound it with `-j N`.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/tools/setup.sh"

install_packages play tidy
build quick build/quick
jobs=() paths=()
while (($#)); do
    case $1 in
    -j) jobs=(-j "$2") && shift 2 ;;
    -j*) jobs=("$1") && shift ;;
    *) paths+=("$1") && shift ;;
    esac
done
((${#paths[@]})) || paths=('\.cpp$')
run-clang-tidy-16 -p "$root/build/quick" -quiet "${jobs[@]}" "${paths[@]}" 2>&1 | { grep -vE '^(clang-tidy-16 |[0-9]+ warnings? generated)' || true; }

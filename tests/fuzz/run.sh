#!/usr/bin/env bash
# Builds one fuzzer and runs it: run.sh workbook|records|load_chain [SECONDS]
# Its corpus and its findings are kept in build/fuzz/NAME/. To see a finding again, give its file to the fuzzer.
set -euo pipefail
name=${1:?name a fuzzer: workbook, records or load_chain}
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "${name}_fuzzer" playtest

folder=build/fuzz/$name
corpus=$folder/corpus
mkdir -p "$corpus"
case $name in
    workbook)
        cp tests/fuzz/seeds/workbook_*.txt build/fuzz/assets/Localization.xlsx "$corpus"
        options=(-max_len=65536) ;;
    records)
        for scenario in trips sea; do build/fuzz/playtest $scenario --data-dir "$corpus/$scenario"; done
        find "$corpus" -name '*.log' -delete
        options=(-max_len=8192) ;;
    load_chain)
        # Each made-up save as it is, at a return home and at a launch, and then with random changes.
        for value in {0..9}; do printf "\\x$(printf %02x "$value")\\x00" >"$corpus/stage$value"; done
        for seed in {1..40}; do head -c $((seed + 2)) /dev/urandom >"$corpus/random$seed"; done
        # A run writes its save twice, which memory does faster than a disk.
        export TMPDIR=/dev/shm
        options=(-max_len=64 -detect_leaks=0) ;;
esac
"build/fuzz/${name}_fuzzer" "$corpus" -artifact_prefix="$folder/" -max_total_time="${2:-600}" -timeout=120 \
    -print_final_stats=1 "${options[@]}"

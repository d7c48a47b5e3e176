#!/usr/bin/env bash
# Builds a fuzz target with clang, ASan and UBSan, seeds it with the real
# fixtures (and what the game writes from them) and runs it.
# Usage: fuzz/run-fuzz.sh TARGET [libFuzzer flags...]
#   TARGET: nrbf_reader, cloud_payload, legacy_record, saved_game_file, map_parser,
#           service_replies, level_code or freshlevels_file
#   e.g. fuzz/run-fuzz.sh cloud_payload -runs=10000000
# Without flags it runs for 300 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: fuzz/run-fuzz.sh TARGET [libFuzzer flags...]}"
shift
if [ $# -eq 0 ]; then set -- -max_total_time=300; fi
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUENBY_FUZZ=ON -DQUENBY_SANITIZE=ON -DQUENBY_BENCH=OFF
fi
cmake --build build-fuzz --target "fuzz_${target}" fuzz_make_seeds quenby-levelgen
corpus="build-fuzz/corpus/${target}"
mkdir -p "$corpus"
dict=()
case "$target" in
  nrbf_reader)
    # fresh/ and midgame/ share file names; keep the folder in the seed's name.
    for f in $(find tests/fixtures/nrbf -type f ! -name manifest.json); do
      rel="${f#tests/fixtures/nrbf/}"
      cp "$f" "$corpus/seed-${rel//\//_}"
    done
    dict=(-dict=fuzz/nrbf.dict)
    ;;
  map_parser)
    find assets/Maps -name '*.json' | head -200 | while read -r f; do cp "$f" "$corpus/seed-$(echo "$f" | tr / _)"; done
    ;;
  service_replies)
    ;;
  level_code)
    # Shipped levels' codes, daily puzzles' and endless levels', as the tool writes them.
    for c in 1:1 7:13 b8:8; do build-fuzz/quenby-levelgen code "$c" > "$corpus/seed-shipped-${c/:/-}"; done
    build-fuzz/quenby-levelgen daily 2025-01-06 --days 7 | awk '/code/ { print $6 }' | tr -d , |
      while read -r c; do printf '%s' "$c" > "$corpus/seed-daily-$c"; done
    ;;
  freshlevels_file)
    build-fuzz/fuzz_make_seeds tests/fixtures build-fuzz/seeds
    cp build-fuzz/seeds/"$target"/* "$corpus/"
    dict=(-dict=fuzz/freshlevels.dict)
    ;;
  *)
    build-fuzz/fuzz_make_seeds tests/fixtures build-fuzz/seeds
    cp build-fuzz/seeds/"$target"/* "$corpus/"
    ;;
esac
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "build-fuzz/fuzz_${target}" "$corpus" "${dict[@]}" -print_final_stats=1 "$@"

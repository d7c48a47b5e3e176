#!/usr/bin/env bash
# Builds the reader's fuzzer with clang, ASan and UBSan, seeds it with the real
# fixtures and runs it. Usage: fuzz/run-nrbf-fuzz.sh [seconds] [extra libFuzzer flags]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUENBY_FUZZ=ON -DQUENBY_SANITIZE=ON
fi
cmake --build build-fuzz --target fuzz_nrbf_reader
corpus=build-fuzz/nrbf-corpus
mkdir -p "$corpus"
# fresh/ and midgame/ share file names; keep the folder in the seed's name.
for f in $(find tests/fixtures/nrbf -type f ! -name manifest.json); do
  rel="${f#tests/fixtures/nrbf/}"
  cp "$f" "$corpus/seed-${rel//\//_}"
done
exec build-fuzz/fuzz_nrbf_reader "$corpus" -dict=fuzz/nrbf.dict -max_total_time="$seconds" -print_final_stats=1 "$@"

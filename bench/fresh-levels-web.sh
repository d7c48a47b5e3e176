#!/usr/bin/env bash
# How long the daily puzzle, an endless level and reading a code take in the
# web build (em++, run under node) beside the desktop build of the same code.
# Usage: bench/fresh-levels-web.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/src/libquenby_puzzle.a" ] || { echo "no $build/src/libquenby_puzzle.a: build first" >&2; exit 1; }
command -v em++ > /dev/null && command -v node > /dev/null || { echo "needs em++ and node" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
json=$(dirname "$(echo '#include <nlohmann/json.hpp>' | c++ -x c++ -E -H - 2>&1 >/dev/null | grep -m1 'nlohmann/json.hpp' | awk '{print $2}')")
mkdir -p "$scratch/include" && ln -s "$json" "$scratch/include/nlohmann"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
em++ -std=c++20 -O2 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1 -Isrc -I"$build/src/generated" -isystem "$scratch/include" \
  bench/web/FreshLevelsTiming.cpp src/puzzle/*.cpp -o "$scratch/timing.js"
c++ -std=c++20 -O2 -Isrc bench/web/FreshLevelsTiming.cpp "$build/src/libquenby_puzzle.a" -o "$scratch/timing"
echo "web (wasm under node $(node --version)):"
node "$scratch/timing.js"
echo
echo "desktop:"
"$scratch/timing"

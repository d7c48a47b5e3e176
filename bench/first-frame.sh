#!/usr/bin/env bash
# How soon the first frame comes after the game starts, headless: the game's own
# --time-first-frame figure (from the start of main to the end of the first
# frame), the median and the best of N runs, for a later start (the pictures'
# cache is there), a later start that draws in software for a screenshot, and a
# first start (a fresh data folder, nothing cached).
# Usage: bench/first-frame.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-30}
game="$build/quenby"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints "median best" of the figures on standard input.
summary() { sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "median %6.2f ms   best %6.2f ms   (%d runs)\n", m, v[1], NR }'; }
first_frame() { "$game" --headless --frames 1 --time-first-frame "$@" | awk '/^first frame/ { print $3 }'; }

first_frame --data-dir "$scratch/data" > /dev/null  # the first start fills the cache
printf '%-34s' "later start:"
for _ in $(seq "$runs"); do first_frame --data-dir "$scratch/data"; done | summary
printf '%-34s' "later start, software screenshot:"
for _ in $(seq "$runs"); do first_frame --data-dir "$scratch/data" --screenshot "$scratch/shot.png"; done | summary
printf '%-34s' "first start (nothing cached):"
for i in $(seq "$runs"); do first_frame --data-dir "$scratch/fresh-$i"; done | summary

#!/usr/bin/env bash
# How soon the game ends after its window is closed: the game in a real window
# (under Xvfb when there is no display) playing its first level, then SIGTERM,
# which SDL delivers as the same quit as the window's close button; the time
# until the process has ended, data saved. The median and the worst of N runs.
# Usage: bench/close-time.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
game="$build/quenby"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run > /dev/null || { echo "no display and no xvfb-run" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'wait 2\nframes 1000000\n' > "$scratch/steps.txt"
for i in $(seq "$runs"); do
    mkfifo "$scratch/out$i"
    "$game" --data-dir "$scratch/data" --script "$scratch/steps.txt" > "$scratch/out$i" 2> /dev/null &
    pid=$!
    # Playing once the script's long step has begun.
    while read -r line; do [ "$line" = "2: frames 1000000" ] && break; done < "$scratch/out$i"
    start=$(date +%s.%N)
    kill -TERM "$pid"
    wait "$pid" || { echo "the game ended with status $?" >&2; exit 1; }
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
done | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "closed to ended: median %.1f ms, worst %.1f ms (%d runs)\n", m, v[NR], NR }'

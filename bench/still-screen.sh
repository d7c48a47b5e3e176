#!/usr/bin/env bash
# What a still screen costs: the game in a real window (under Xvfb when there
# is no display), left alone until it has settled, then its processor time
# over a measured span, as a share of one core. Also the same while the
# pointer moves over the window, to show that frames still come when asked.
# Usage: bench/still-screen.sh [build folder] [seconds] [settle seconds] [-- game options]
# Without game options it shows level 3 of pack "1": a board at rest (a new
# player's first levels and menu carry a lesson whose hand keeps moving).
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
settle=${3:-4}
shift $(( $# < 3 ? $# : 3 ))
[ "${1:-}" = "--" ] && shift
game="$build/quenby"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    command -v xvfb-run > /dev/null || { echo "no display and no xvfb-run" >&2; exit 1; }
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$seconds" "$settle" -- "$@"
fi
[ $# -gt 0 ] || set -- --level 1:3
scratch=$(mktemp -d)
"$game" --window 540x960 --data-dir "$scratch/data" "$@" > "$scratch/out.txt" 2>&1 &
pid=$!
trap 'kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; rm -rf "$scratch"' EXIT
ticks=$(getconf CLK_TCK)
# utime + stime of the process, in clock ticks (fields 14 and 15 of /proc/PID/stat).
cpu() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
measure() {
    local from to
    from=$(cpu); sleep "$seconds"; to=$(cpu)
    awk -v a="$from" -v b="$to" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%5.1f %% of a core over %s s\n", (b - a) / t / s * 100, s }'
}
sleep "$settle"
kill -0 "$pid" 2> /dev/null || { echo "the game ended early:" >&2; cat "$scratch/out.txt" >&2; exit 1; }
printf '%-28s' "still screen:"
measure
if command -v xdotool > /dev/null; then
    window=$(xdotool search --sync --pid "$pid" | head -n 1)
    # The pointer wanders over the board for the whole span.
    ( end=$(( $(date +%s) + seconds )); i=0
      while [ "$(date +%s)" -lt "$end" ]; do
          xdotool mousemove --window "$window" $(( 100 + i % 300 )) $(( 300 + (i * 7) % 300 )); i=$(( i + 1 )); sleep 0.01
      done ) &
    mover=$!
    printf '%-28s' "pointer moving:"
    measure
    wait "$mover" 2> /dev/null || true
fi

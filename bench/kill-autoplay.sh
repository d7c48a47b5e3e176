#!/usr/bin/env bash
# Kills the built game at random moments while it plays levels by itself,
# KILLS times (default 1000), and checks after each kill that a start shows
# every booked level with its reward paid once and each next pack open
# (the KillDuringAutoplay scene test, with its number of kills raised).
#   bench/kill-autoplay.sh [build] [kills]
set -euo pipefail
build=${1:-build}
export QUENBY_AUTOPLAY_KILLS=${2:-1000}
exec "$build/tests/scene_tests" --gtest_filter='KillDuringAutoplay.*'

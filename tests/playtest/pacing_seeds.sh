#!/bin/bash
# A new player on each seed, played by `autoplay` from the first start to the second planting:
# prints each seed's moments and exits non-zero when any seed missed the pacing.
#
#   tests/playtest/pacing_seeds.sh [BUILD-DIR] [SEEDS] [PARALLEL] [SECONDS]   (default: build 6 3 9000)
set -u
build=${1:-build}
seeds=${2:-6}
parallel=${3:-3}
seconds=${4:-9000}
here=$(cd "$(dirname "$0")" && pwd)
playtest=$(cd "$build" && pwd)/ambergrove-playtest
export AMBERGROVE_CONTENT_DIR=${AMBERGROVE_CONTENT_DIR:-$here/../../content}
export SDL_VIDEODRIVER=offscreen
work=$(mktemp -d /tmp/ambergrove-pacing-XXXXXX)
trap 'rm -rf "$work"' EXIT
printf 'autoplay %s\n' "$seconds" > "$work/new.play"

run() {
    local seed=$1 log="$work/$1.log"
    # Each seed starts at another hour, so that the first visitor is tried at every time of day.
    local clock
    clock=$(printf '2026-06-01T%02d:%02d:00' $(((seed * 7) % 24)) $(((seed * 13) % 60)))
    if "$playtest" --seed "$seed" --clock "$clock" "$work/new.play" > "$log" 2>&1; then
        echo "ok     seed $seed"
    else
        echo "FAILED seed $seed"
    fi
    grep -E '^(autoplay|failed)' "$log" | sed 's/^/    /'
}
export -f run
export playtest work

seq 1 "$seeds" | xargs -P "$parallel" -I{} bash -c 'run {}' | tee "$work/all"
! grep -q '^FAILED' "$work/all"

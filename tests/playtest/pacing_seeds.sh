#!/bin/bash
# A new player on each seed, played by `autoplay` from the first start to the second planting, the
# runs planting first, in turn, each of the seeds open at first (the oak through the tutorial, the
# others with the tutorials skipped): prints each run's moments and exits non-zero when any run
# missed the pacing.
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
# The first tutorial plants an oak; the other seeds are planted first by a player who skips it.
open_seeds=(Oak Cherry Pine)
printf 'autoplay %s\n' "$seconds" > "$work/Oak.play"
for tree in "${open_seeds[@]:1}"; do
    printf 'skip-tutorials\nwait 1\nautoplay %s seed %s\n' "$seconds" "$tree" > "$work/$tree.play"
done

run() {
    local seed=$1 log="$work/$1.log"
    local open_seeds
    read -ra open_seeds <<< "$open_seeds_list"
    # Each seed starts at another hour, so that the first visitor is tried at every time of day.
    local clock
    clock=$(printf '2026-06-01T%02d:%02d:00' $(((seed * 7) % 24)) $(((seed * 13) % 60)))
    local tree=${open_seeds[$(((seed - 1) % ${#open_seeds[@]}))]}
    if "$playtest" --seed "$seed" --clock "$clock" "$work/$tree.play" > "$log" 2>&1; then
        echo "ok     seed $seed, $tree"
    else
        echo "FAILED seed $seed, $tree"
    fi
    grep -E '^(autoplay|failed)' "$log" | sed 's/^/    /'
}
export -f run
export playtest work
export open_seeds_list="${open_seeds[*]}"

seq 1 "$seeds" | xargs -P "$parallel" -I{} bash -c 'run {}' | tee "$work/all"
! grep -q '^FAILED' "$work/all"

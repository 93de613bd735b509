#!/bin/bash
# Random play on many seeds, from a new garden and from a late-game one (six complete trees), each
# followed by a check that a player still gets on and the garden still grows. Prints one line a run
# and the output of each that failed; exits non-zero when any did.
#
#   tests/playtest/monkey_seeds.sh [BUILD-DIR] [STEPS] [SEEDS] [PARALLEL]   (default: build 20000 20 3)
set -u
build=${1:-build}
steps=${2:-20000}
seeds=${3:-20}
parallel=${4:-3}
here=$(cd "$(dirname "$0")" && pwd)
playtest=$(cd "$build" && pwd)/ambergrove-playtest
export AMBERGROVE_CONTENT_DIR=${AMBERGROVE_CONTENT_DIR:-$here/../../content}
export SDL_VIDEODRIVER=offscreen
scripts=$(mktemp -d /tmp/ambergrove-monkey-XXXXXX)
trap 'rm -rf "$scripts"' EXIT

printf 'monkey %s\nrestart\nsize 540x960\nwait 1\nautoplay 900 progress\ncomplete-garden\n' "$steps" > "$scripts/new.play"
printf 'wait 1\ncomplete-garden\nrestart\nwait 1\nmonkey %s\nrestart\nsize 540x960\nwait 1\nautoplay 900 progress\ncomplete-garden\n' "$steps" \
    > "$scripts/late.play"

run() {
    local start=$1 seed=$2 log="$scripts/$1-$2.log"
    if "$playtest" --seed "$seed" "$scripts/$start.play" > "$log" 2>&1; then
        echo "ok     $start seed $seed"
    else
        echo "FAILED $start seed $seed (exit $?)"
        sed 's/^/    /' "$log" | tail -n 20
        return 1
    fi
}
export -f run
export playtest scripts

for seed in $(seq 1 "$seeds"); do printf 'new %s\nlate %s\n' "$seed" "$seed"; done |
    xargs -P "$parallel" -L 1 bash -c 'run "$0" "$1"'

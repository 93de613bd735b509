#!/usr/bin/env bash
# Measures how much of a processor core the game takes in a real window under Xvfb, first shown
# and then minimised, over SECONDS each (10 by default). Minimised, it runs no frames and should
# take next to nothing: the script fails when that is 2% of a core or more.
#   benchmarks/minimised_cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
for tool in Xvfb twm xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian packages xvfb, twm, xdotool, x11-utils)" >&2; exit 2; }
done
game=build/ambergrove
[ -x "$game" ] || { echo "build the game first: cmake --build build --target ambergrove" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, with a window manager, which is what minimises windows.
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
twm >"$work/twm.log" 2>&1 &
pids+=($!)

ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-} "$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ambergrove$' | head -1)
sleep 3  # past the start-up's loading

# The process's user and system time over the span, as a share of one core.
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
measure() {
    local before after
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v span="$seconds" \
        'BEGIN { printf "%.1f", 100 * used / hz / span }'
}
shown=$(measure)
xdotool windowminimize --sync "$window"
sleep 1
minimised=$(measure)
echo "shown: ${shown}% of a core; minimised: ${minimised}% of a core (over ${seconds} s each)"

kill -TERM "$game"
wait "$game" || { echo "the game did not end cleanly:" >&2; cat "$work/game.log" >&2; exit 1; }
awk -v share="$minimised" 'BEGIN { exit !(share < 2) }' || { echo "minimised, it takes too much" >&2; exit 1; }

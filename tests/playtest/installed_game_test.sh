#!/bin/bash
# Installs the game into a fresh prefix and starts it from there, away from the source tree: it
# must find its content, run, and quit cleanly on a signal, as a desktop session ends it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/ambergrove share/applications/ambergrove.desktop \
    share/icons/hicolor/scalable/apps/ambergrove.svg share/ambergrove/content/scenes/garden.yaml; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
ls "$prefix"/share/ambergrove/sounds/sounds/music/*.wav >/dev/null || { echo "no rendered music"; exit 1; }
cd "$prefix"
game="$prefix/bin/ambergrove"
# Under the address sanitizer the window's graphics driver leaves allocations behind at exit; this
# test is about the installation, so leaks are not counted here (the tests check the game's own).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$game" --version | grep -qE '[0-9]+\.[0-9]+' || { echo "--version gives no version"; exit 1; }
"$game" --help | grep -q -- '--data-dir' || { echo "--help does not list --data-dir"; exit 1; }
# Without a display the game says so plainly and ends with a failure.
if said=$(env -u AMBERGROVE_CONTENT_DIR SDL_VIDEODRIVER=no-such-display "$game" --data-dir "$prefix/no-display" 2>&1); then
    echo "the game ran without a display"
    exit 1
fi
grep -q "needs a display" <<<"$said" || { echo "no plain message without a display: $said"; exit 1; }
status=0
env -u AMBERGROVE_CONTENT_DIR SDL_VIDEODRIVER=offscreen \
    timeout --preserve-status -s TERM 8 "$prefix/bin/ambergrove" --data-dir "$prefix/data" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the installed game ended with status $status"
    cat "$prefix/data/ambergrove.log" 2>/dev/null || true
    exit 1
fi
if grep -E '^[0-9-]+ [0-9:.]+ error ' "$prefix/data/ambergrove.log"; then
    echo "the installed game logged errors"
    exit 1
fi

#!/usr/bin/env bash
# The game in a real window under a virtual X display, played with the mouse as a person would:
# plant an oak, feed it, resize the window, minimise it, bring it back and close it with the window
# manager's close request; then start it again and close it again. The garden must still hold the
# oak, and neither run may log an error.
#   real_window_test.sh BUILD_DIR CONTENT_DIR
set -euo pipefail
build=$1
content=$2
for tool in Xvfb twm xdotool xdpyinfo python3; do
    command -v "$tool" >/dev/null || { echo "needs $tool (Debian packages xvfb, twm, xdotool, x11-utils)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "$*" >&2
    for log in "$work"/data/ambergrove.log "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -40 "$log" >&2; }
    done
    exit 1
}

# The server picks a free display and writes its number once it takes connections. Without
# -noreset it would reset as its first client leaves, and refuse the next one meanwhile.
Xvfb -displayfd 3 -noreset -screen 0 1280x2000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=:$(head -1 "$work/display")
xdpyinfo >/dev/null 2>&1 || fail "the virtual display $DISPLAY takes no connection"
twm >"$work/twm.log" 2>&1 &
pids+=($!)

export AMBERGROVE_CONTENT_DIR=$content
export ALSOFT_DRIVERS=null
game=
start_game() {
    "$build/ambergrove" --data-dir "$work/data" >"$work/game.log" 2>&1 &
    game=$!
    pids+=("$game")
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ambergrove$' | head -1) ||
        fail "no game window appeared"
    sleep 3  # past the start-up's loading
}

# The close request a window's close button sends: WM_DELETE_WINDOW, through the window manager's
# protocol, so that the game ends as a desktop closes it.
close_window() {
    python3 - "$1" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
display = x.XOpenDisplay(None)
window = ctypes.c_ulong(int(sys.argv[1]))
protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
delete = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", Message), ("pad", ctypes.c_long * 24)]
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = window
event.message.message_type = protocols
event.message.format = 32
event.message.data[0] = delete
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(display)
EOF
}

end_game() {
    close_window "$window"
    local status=0
    timeout 20 tail --pid="$game" -f /dev/null || fail "the game did not end after its window was closed"
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
    if grep -E '^[0-9-]+ [0-9:.]+ error ' "$work/data/ambergrove.log"; then fail "the game logged errors"; fi
}

# Where the interface puts a control, found by the playtest runner at the window's size: it plays
# the same steps on a fresh garden and lists what is on the screen, from the top left.
size=
locate() {
    local name=$1 steps=$2 line
    line=$(printf 'wait 3\n%b\ndump\n' "$steps" |
        SDL_VIDEODRIVER=offscreen "$build/ambergrove-playtest" --size "$size" - 2>"$work/locate.log" |
        grep -aE "^(control|text) \"([^\"]*/)?$name\" " | head -1) || true
    [ -n "$line" ] || fail "the runner finds no '$name' after: $steps"
    # control "PATH" X,Y WxH
    read -r x y w h < <(echo "$line" | sed -E 's/.*" ([0-9-]+),([0-9-]+) ([0-9]+)x([0-9]+)$/\1 \2 \3 \4/')
    echo $((x + w / 2)) $((y + h / 2))
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep "${3:-1}"
}
# How many lines of this run's log match; and a wait of up to SECONDS until at least COUNT do.
logged() { grep -cE "$1" "$work/game.log" 2>/dev/null || true; }
awaits_log() {
    local pattern=$1 count=$2 seconds=$3
    for _ in $(seq $((seconds * 10))); do
        [ "$(logged "$pattern")" -ge "$count" ] && return 0
        sleep 0.1
    done
    return 1
}

start_game
size=$(xdotool getwindowgeometry "$window" | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p')
[ -n "$size" ] || fail "the window has no size"

# Plant an oak on the first plot and feed it Light.
# A new player's garden greets them with a note of the tutorial's, put away with its OK.
read -r kx ky < <(locate "OK" "")
read -r px py < <(locate "Plant" "tap OK\nwait 1")
read -r ox oy < <(locate "Oak" "tap OK\nwait 1\ntap Plant\nwait 1")
read -r sx sy < <(locate "Plant Seed" "tap OK\nwait 1\ntap Plant\nwait 1\ntap Oak\nwait 1")
read -r lx ly < <(locate "Light" "tap OK\nwait 1\ntap Plant\nwait 1\ntap Oak\ntap Plant Seed\nwait 5")
# The very first start opens with the teaser, which a tap anywhere ends. A click that a busy
# machine lets land too early is tried again, as a person would, until the game shows it took it.
click "$px" "$py" 3
for try in 1 2 3 4; do
    click "$kx" "$ky"
    click "$px" "$py"
    awaits_log 'show-seeds' 1 10 && break
    [ "$try" -lt 4 ] || fail "the seed picker did not open"
done
for try in 1 2 3; do
    click "$ox" "$oy"
    click "$sx" "$sy"
    awaits_log 'Generated tree' 1 20 && break
    [ "$try" -lt 3 ] || fail "no oak was planted"
done
sleep 4
for _ in 1 2 3 4; do click "$lx" "$ly" 0.3; done

# Another shape of window, minimised and brought back; then closed by its close request.
xdotool windowsize --sync "$window" 600 900 || true
sleep 1
xdotool windowminimize --sync "$window"
sleep 2
xdotool windowmap --sync "$window"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 2
end_game

# Start again and close at once: the oak is still planted.
start_game
end_game
record=$(printf 'stored Tree0\n' | SDL_VIDEODRIVER=offscreen "$build/ambergrove-playtest" --data-dir "$work/data" - 2>/dev/null)
echo "$record" | grep -q . || fail "the planted oak was lost: no stored tree on the first plot"
echo "the garden kept its oak through a resize, a minimise and two closes"

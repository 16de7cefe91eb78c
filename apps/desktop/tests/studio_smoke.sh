#!/usr/bin/env bash
# Starts the real studio under a virtual display with fresh XDG folders: the
# window "KIRV Studio" must appear with SIGPIPE ignored, and closing it must end
# the process with 0.
# Without a display, start-up must fail with 101 and say why.
set -uo pipefail
studio="$1"
close_window="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
       XDG_CACHE_HOME="$work/cache" NO_COLOR=1

fail() { echo "FAIL: $*"; exit 1; }

# 1. No display: status 101 and a message.
(unset DISPLAY WAYLAND_DISPLAY; "$studio" >"$work/out1" 2>"$work/err1")
status=$?
[ "$status" -eq 101 ] || fail "without a display the studio exited $status, expected 101"
grep -q "running the application failed" "$work/err1" || fail "no start-up message: $(cat "$work/err1")"

# 2. A real window under Xvfb, closed by the test.
cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
"$1" >"$2/out2" 2>"$2/err2" &
pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --name '^KIRV Studio$' | head -1)
[ -n "$win" ] || { echo "FAIL: the window never appeared"; cat "$2/err2"; kill $pid; exit 1; }
geometry=$(xdotool getwindowgeometry "$win" | grep Geometry)
echo "window $win $geometry"
echo "$geometry" | grep -q "1280x800" || { echo "FAIL: window size $geometry"; kill $pid; exit 1; }
ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$pid/status)
[ $(( 0x$ignored & 0x1000 )) -ne 0 ] || { echo "FAIL: SIGPIPE is not ignored ($ignored)"; kill $pid; exit 1; }
sleep 2
"$3" "$win"
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "FAIL: still running after the window closed"; kill -9 $pid; exit 1; fi
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exited $status after closing, expected 0"; cat "$2/err2"; exit 1; }
INNER
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash "$work/inner.sh" "$studio" "$work" "$close_window" || exit 1
[ -d "$XDG_STATE_HOME/io.kirv.studio" ] || fail "no web storage folder under the XDG state folder"
echo "studio smoke: ok"

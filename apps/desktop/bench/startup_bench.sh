#!/usr/bin/env bash
# Start-up of the real studio under a virtual display, with fresh XDG folders each
# run: time from exec to the window mapped (its map event), to the page's first call answered (the
# studio logs its clock then), to its first drawn frame (more than one colour), to
# the home page painted (the picture the window ends with after SETTLE
# seconds, so its fonts included), and the CPU seconds the studio and its web
# processes have spent by then.
#   apps/desktop/bench/startup_bench.sh build/apps/desktop/kirv-studio build/apps/desktop/tests/close_window \
#       build/apps/desktop/tests/window_frames build/apps/desktop/tests/window_mapped [runs]
set -uo pipefail
studio="$(realpath "$1")"
close_window="$(realpath "$2")"
window_frames="$(realpath "$3")"
window_mapped="$(realpath "$4")"
runs="${5:-5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
studio="$1"; close_window="$2"; window_frames="$3"; window_mapped="$4"; runs="$5"; work="$6"
settle="${SETTLE:-5}"
ticks=$(getconf CLK_TCK)
# utime + stime of one process, in seconds.
cpu_of() { awk -v t="$ticks" '{ printf "%.2f", ($14 + $15) / t }' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Every process below $1.
descendants() { for child in $(pgrep -P "$1"); do echo "$child"; descendants "$child"; done; }

# Seconds from $start to a nanosecond time, or "-" when there is none.
since() { awk -v s="$start" -v t="$1" 'BEGIN { if (t > 0) printf "%.3f", (t - s) / 1e9; else printf "-" }'; }

printf '%-4s %11s %13s %11s %11s %15s %12s\n' run "mapped (s)" "answered (s)" "drawn (s)" "painted (s)" \
  "studio CPU (s)" "web CPU (s)"
for run in $(seq 1 "$runs"); do
  export XDG_DATA_HOME="$work/$run/data" XDG_STATE_HOME="$work/$run/state" XDG_CONFIG_HOME="$work/$run/config" \
         XDG_CACHE_HOME="$work/$run/cache" NO_COLOR=1 KIRV_LOG=kirv-startup=info
  start=$(date +%s%N)
  "$studio" >"$work/out" 2>"$work/err" &
  pid=$!
  read -r win mapped < <("$window_mapped" "KIRV Studio" 60)
  [ -n "$win" ] || { echo "the window never appeared"; cat "$work/err"; kill $pid; exit 1; }
  read -r drawn painted _ < <("$window_frames" "$win" "$settle")
  web=0
  for child in $(descendants $pid); do
    web=$(awk -v a="$web" -v b="$(cpu_of "$child")" 'BEGIN { printf "%.2f", a + b }')
  done
  # On a busy machine the first answer can come after the picture has settled: wait for it
  # while the studio runs, at most a minute.
  answered=""
  for _ in $(seq 1 1200); do
    answered=$(sed -n 's/.*first call answered at \([0-9]*\) us.*/\1000/p' "$work/out" | head -1)
    [ -z "$answered" ] && kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  printf '%-4s %11s %13s %11s %11s %15s %12s\n' "$run" "$(since "$mapped")" "$(since "${answered:-0}")" \
    "$(since "$drawn")" "$(since "$painted")" "$(cpu_of $pid)" "$web"
  "$close_window" "$win"
  wait $pid
done
INNER
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash "$work/inner.sh" "$studio" "$close_window" "$window_frames" "$window_mapped" "$runs" \
  "$work" 2>/dev/null

#!/usr/bin/env bash
# The studio under a virtual display and the development host serve the same
# bytes: every answer the studio gives its page while the home page loads (the
# page, its scripts and style sheets) is recorded and compared with the host's
# answer for the same path. The host's pages differ only by the bridge's tag.
set -uo pipefail
studio="$1"
devhost="$2"
recorder="$3"
close_window="$4"
work="$(mktemp -d)"
host_pid=""
trap '[ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" \
       XDG_CACHE_HOME="$work/cache" NO_COLOR=1
mkdir -p "$work/record"

fail() { echo "FAIL: $*"; exit 1; }

# 1. The studio loads its home page with the recorder in place, then closes.
cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
LD_PRELOAD="$2" KIRV_ASSET_RECORD_DIR="$3/record" "$1" >"$3/studio.out" 2>&1 &
pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --name '^KIRV Studio$' | head -1)
[ -n "$win" ] || { echo "FAIL: the window never appeared"; cat "$3/studio.out"; kill $pid; exit 1; }
for _ in $(seq 1 300); do
  grep -q $'\ttext/javascript\t' "$3/record/index" 2>/dev/null && grep -q $'\ttext/css\t' "$3/record/index" && break
  sleep 0.1
done
sleep 1
"$4" "$win"
wait $pid
INNER
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
  bash "$work/inner.sh" "$studio" "$recorder" "$work" "$close_window" || exit 1
[ -s "$work/record/index" ] || fail "the studio answered no request of its page"

# 2. The development host with the same embedded assets.
"$devhost" --port 0 >"$work/host.out" 2>&1 &
host_pid=$!
for _ in $(seq 1 100); do grep -q 'development host: http' "$work/host.out" && break; sleep 0.1; done
base=$(grep -oE 'http://127\.0\.0\.1:[0-9]+' "$work/host.out" | head -1)
[ -n "$base" ] || fail "the development host did not start: $(cat "$work/host.out")"

# 3. Same bytes and content type for every path the studio served.
compared=0
while IFS=$'\t' read -r number type path; do
  got_type=$(curl -s -o "$work/host.$number" -w '%{content_type}' "$base$path") || fail "GET $path"
  [ "$got_type" = "$type" ] || fail "$path: content type $got_type from the host, $type from the studio"
  if [ "$type" = "text/html" ]; then
    perl -0777 -pe 's{<script src="/__kirv/bridge\.js"></script>}{}' "$work/host.$number" >"$work/host.$number.page"
    mv "$work/host.$number.page" "$work/host.$number"
  fi
  cmp -s "$work/record/$number" "$work/host.$number" || fail "$path: the host's bytes differ from the studio's"
  echo "same: $path ($type, $(wc -c <"$work/record/$number") bytes)"
  compared=$((compared + 1))
done <"$work/record/index"
[ "$compared" -ge 3 ] || fail "only $compared paths compared"
echo "devhost assets smoke: ok"

#!/usr/bin/env bash
# The storage at start-up and close, with the real studio under a virtual display and a
# temporary XDG data folder: the first start creates both databases, a program imported
# through the window (the home page's "Open program" and the file chooser, confirmed with
# Enter) and a clean close leave whole database files (no rows left in a write-ahead log),
# later starts keep every row and add what is missing, and a failing setup step ends
# start-up with status 101 and its message.
#   studio_storage.sh <kirv-studio> <close_window> <an L5X file>
set -uo pipefail
studio="$1"
close_window="$2"
program="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" NO_COLOR=1

cat >"$work/inner.sh" <<'INNER'
set -uo pipefail
studio="$1"; close_window="$2"; work="$3"; program="$4"
fail() { echo "FAIL: $*"; exit 1; }
prefix="Failed to setup app: error encountered during setup hook: "
app="$work/data/io.kirv.studio"
imported() { sqlite3 "$1" "SELECT count(*) FROM projects" 2>/dev/null; }

# Imports $program in the studio's window $1 (process $2) as a user would: "Open program"
# on the home page (at the right of the "Imported programs" heading, where a 1280 x 800
# window lays it out), the path typed into the chooser and Enter; waits for the stored row.
import_through_window() {
  local win=$1 pid=$2 chooser="" y
  for y in 290 270 310 290 270 310 290 270 310; do
    xdotool mousemove --window "$win" 1045 "$y" click 1
    for _ in $(seq 1 30); do
      chooser=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | head -1)
      [ -n "$chooser" ] && break 2
      sleep 0.2
    done
  done
  [ -n "$chooser" ] || fail "no file chooser came up from \"Open program\": $(cat "$work/err")"
  xdotool windowfocus --sync "$chooser"
  xdotool mousemove --window "$chooser" 40 40
  # Control+L opens the chooser's location field; keys typed before it shows would be lost on a
  # busy machine, so the path is typed again while the chooser is still up and nothing came in.
  for _ in 1 2 3; do
    xdotool key ctrl+l; sleep 0.5
    xdotool key ctrl+a; xdotool type --delay 20 "$program"; sleep 0.5
    xdotool key Return
    for _ in $(seq 1 50); do [ "$(imported "$app/projects.db")" = 1 ] && return; sleep 0.2; done
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qvx "$win" || break
  done
  for _ in $(seq 1 100); do [ "$(imported "$app/projects.db")" = 1 ] && return; sleep 0.2; done
  fail "the program was not imported: $(cat "$work/err")"
}

# Starts the studio on data folder $1, runs $2 (if given) with the window and process,
# closes the window and answers the exit status.
start_and_close() {
  XDG_DATA_HOME="$1" "$studio" >"$work/out" 2>"$work/err" &
  local pid=$!
  local win
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^KIRV Studio$' | head -1)
  [ -n "$win" ] || { kill $pid; cat "$work/err"; fail "the window never appeared"; }
  sleep 1
  [ -z "${2:-}" ] || "$2" "$win" "$pid"
  "$close_window" "$win"
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && { kill -9 $pid; fail "still running after the window closed"; }
  wait $pid
}

# Starts the studio on data folder $1 where set-up must fail; answers its exit status.
start_failing() {
  XDG_DATA_HOME="$1" timeout 60 "$studio" >"$work/out" 2>"$work/err"
}

boots() { sqlite3 "$app/audit.db" "SELECT count(*) FROM audit_entries WHERE event = 'studio_boot'"; }

# 1. First start: a program imported through the window, then the window closed.
start_and_close "$work/data" import_through_window; status=$?
[ "$status" -eq 0 ] || fail "first start exited $status: $(cat "$work/err")"
[ -f "$app/audit.db" ] && [ -f "$app/projects.db" ] && [ -d "$app/storage" ] || fail "missing files: $(ls -a "$app")"
# Confirming the chooser with Enter logged nothing (GTK's criticals reach the log by default).
[ ! -s "$work/err" ] || fail "the studio logged: $(cat "$work/err")"

# A clean close folds each write-ahead log into its file: a copy of the file alone holds every row.
# (Checked before anything else opens them: opening a database folds its log in too.)
for db in audit.db projects.db; do
  [ ! -s "$app/$db-wal" ] || fail "$db-wal still holds $(stat -c %s "$app/$db-wal") bytes after the close"
  cp "$app/$db" "$work/alone-$db"
done
alone_events=$(sqlite3 "$work/alone-audit.db" "SELECT group_concat(event, ' ') FROM (SELECT event FROM audit_entries ORDER BY rowid)")
[ "$alone_events" = "studio_boot project_imported" ] || fail "a copy of audit.db alone holds: $alone_events"
[ "$(imported "$work/alone-projects.db")" = 1 ] || fail "a copy of projects.db alone lacks the imported program"
[ "$(sqlite3 "$work/alone-projects.db" "SELECT source_filename FROM projects")" = "$(basename "$program")" ] ||
  fail "a copy of projects.db alone holds another program"
alone_tables=$(sqlite3 "$work/alone-projects.db" "SELECT count(*) FROM sqlite_master WHERE type = 'table'")
[ "$alone_tables" = 7 ] || fail "a copy of projects.db alone holds $alone_tables tables"
tables=$(sqlite3 "$app/projects.db" "SELECT group_concat(name, ' ') FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name)")
[ "$tables" = "cad_drawings conversations hmi_projects kv ladder_programs messages projects" ] || fail "tables: $tables"
entries=$(sqlite3 "$app/audit.db" "SELECT actor || '|' || event || '|' || ifnull(subject_id, 'NULL') || '|' || ifnull(payload, 'NULL') FROM audit_entries ORDER BY rowid")
project=$(sqlite3 "$app/projects.db" "SELECT id FROM projects")
[ "$entries" = "system|studio_boot|NULL|NULL
user|project_imported|$project|NULL" ] || fail "audit entries after the first start: $entries"

# 2. Rows written meanwhile survive; a table missing from an older file is added.
sqlite3 "$app/projects.db" "INSERT INTO conversations (id, created_at, updated_at) VALUES ('c1', 't', 't'); DROP TABLE kv;"
start_and_close "$work/data"; status=$?
[ "$status" -eq 0 ] || fail "second start exited $status: $(cat "$work/err")"
[ "$(boots)" = 2 ] || fail "studio_boot entries after the second start: $(boots)"
[ "$(sqlite3 "$app/projects.db" "SELECT id FROM conversations")" = c1 ] || fail "the conversation was lost"
[ "$(sqlite3 "$app/projects.db" "SELECT count(*) FROM kv")" = 0 ] || fail "kv was not created again"

# 3. projects.db is a text file: SQLite's message, and no start-up entry.
mv "$app/projects.db" "$work/projects.db.saved"
rm -f "$app/projects.db-wal" "$app/projects.db-shm"
printf 'KIRV notes, not a database\n%.0s' $(seq 1 20) >"$app/projects.db"
start_failing "$work/data"; status=$?
[ "$status" -eq 101 ] || fail "with a text projects.db the studio exited $status"
grep -Fxq "${prefix}file is not a database" "$work/err" || fail "message: $(cat "$work/err")"
[ "$(boots)" = 2 ] || fail "a studio_boot entry was written although projects.db failed"

# 4. The app data path is a file.
mkdir -p "$work/data2"
echo "not a folder" >"$work/data2/io.kirv.studio"
start_failing "$work/data2"; status=$?
[ "$status" -eq 101 ] || fail "with a file as the app data folder the studio exited $status"
grep -Fxq "${prefix}creating audit dir: $work/data2/io.kirv.studio" "$work/err" || fail "message: $(cat "$work/err")"
echo "studio storage: ok"
INNER
cp "$program" "$work/"
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
  bash "$work/inner.sh" "$studio" "$close_window" "$work" "$work/$(basename "$program")" || exit 1

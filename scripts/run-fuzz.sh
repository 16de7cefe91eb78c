#!/usr/bin/env bash
# Runs each libFuzzer target for a given time from its seeds and closes with
# "fuzz: N passed, N failed" (a target passes when it found nothing).
# usage: scripts/run-fuzz.sh BUILD_DIR SECONDS
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build-fuzz}"
SECONDS_EACH="${2:-30}"
FIXTURES="$(pwd)/../shared/fixtures"
SEEDS="$(pwd)/apps/desktop/fuzz/seeds"
WORK="$BUILD_DIR/fuzz-work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
passed=0
failed=0

# The parser's first byte picks the file name's extension: 0 is .L5X, 1 is .xml.
parser_seeds="$WORK/seeds/project_parser"
rm -rf "$parser_seeds" && mkdir -p "$parser_seeds"
for f in "$FIXTURES"/l5x/*.L5X; do { printf '\0'; cat "$f"; } > "$parser_seeds/$(basename "$f")"; done
for f in "$FIXTURES"/plcopen/*.xml; do { printf '\1'; cat "$f"; } > "$parser_seeds/$(basename "$f")"; done

run() { # target seed-folder
  local target="$1" seeds="$2" corpus="$WORK/corpus/$1" log="$WORK/$1.log"
  mkdir -p "$corpus" "$WORK/artifacts"
  echo "== fuzz $target for ${SECONDS_EACH}s"
  if "$BUILD_DIR/apps/desktop/fuzz/kirv_fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=20 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$WORK/artifacts/$target-" \
    "$corpus" "$seeds" > "$log" 2>&1; then
    passed=$((passed + 1))
    grep -aE '^(Done|stat::number_of_executed_units)' "$log" | tail -2
  else
    failed=$((failed + 1))
    tail -40 "$log"
    echo "fuzz $target FAILED: the input is in $WORK/artifacts/"
  fi
}

run project_parser "$parser_seeds"
run message_channel "$SEEDS/channel"
run args "$SEEDS/args"
echo "fuzz: ${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Code hygiene: formatting, types, lint (and clang-tidy with --tidy). Prints one
# line per check and "checks: N passed, N failed"; exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
source scripts/check-step.sh

cpp_sources() { git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^build/'; }
typed_workspaces() { for d in apps/web packages/* e2e; do [ -f "$d/tsconfig.json" ] && echo "$d"; done; }

clang_format_check() { cpp_sources | xargs clang-format --dry-run -Werror; }
# The workspaces side by side, as many at once as there are cores.
types_check() { typed_workspaces | xargs -P "$(nproc)" -I{} npx tsc -p {} --noEmit; }
# One source through clang-tidy; prints its findings. A source that comes out clean
# is remembered under its key (the source and everything common to all), so an
# unchanged tree is not checked again.
tidy_one() { # source
  local key out
  key="$TIDY_CLEAN/$({ echo "$TIDY_COMMON"; cat "$1"; } | sha256sum | cut -c1-64)"
  [ -f "$key" ] && return 0
  if out=$(clang-tidy -p "$BUILD_DIR" --quiet "$1" 2>/dev/null) && ! grep -qE "(warning|error):" <<< "$out"; then
    touch "$key"
  else
    grep -E "(warning|error):" <<< "$out" || echo "$1: error: clang-tidy failed"
  fi
}
clang_tidy_check() {
  [ -f "$BUILD_DIR/compile_commands.json" ] || { echo "no $BUILD_DIR/compile_commands.json: build first"; return 1; }
  local findings
  export BUILD_DIR TIDY_CLEAN="$BUILD_DIR/tidy-clean"
  mkdir -p "$TIDY_CLEAN"
  # The tool, its checks, the compile flags and every project header.
  TIDY_COMMON=$({
    clang-tidy --version
    cat .clang-tidy "$BUILD_DIR/compile_commands.json"
    git ls-files -co --exclude-standard 'apps/*.h' 'libs/*.h' | sort | xargs cat
  } | sha256sum | cut -c1-64)
  export TIDY_COMMON
  export -f tidy_one
  # One source per clang-tidy, as many at once as there are cores.
  findings=$(git ls-files -co --exclude-standard 'apps/*.cpp' 'libs/*.cpp' | grep -v '/tests/' |
    xargs -P "$(nproc)" -n 1 bash -c 'tidy_one "$0"')
  [ -z "$findings" ] || { echo "$findings"; return 1; }
}

check "C++ formatting (clang-format)" clang_format_check
check "TypeScript types (tsc)" types_check
check "lint and layer rules (eslint)" npx eslint --max-warnings 0 .
check "TypeScript formatting (prettier)" npx prettier --check .
if [ "${1:-}" = "--tidy" ]; then
  check "C++ lint (clang-tidy)" clang_tidy_check
fi

echo "checks: ${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

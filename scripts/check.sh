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
types_check() {
  local status=0
  for ws in $(typed_workspaces); do npx tsc -p "$ws" --noEmit || status=1; done
  return $status
}
clang_tidy_check() {
  [ -f "$BUILD_DIR/compile_commands.json" ] || { echo "no $BUILD_DIR/compile_commands.json: build first"; return 1; }
  local findings
  findings=$(git ls-files -co --exclude-standard 'apps/*.cpp' 'libs/*.cpp' | grep -v '/tests/' |
    xargs -P "$(nproc)" -n 4 clang-tidy -p "$BUILD_DIR" --quiet 2>/dev/null | grep -E "(warning|error):")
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

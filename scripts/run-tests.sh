#!/usr/bin/env bash
# Runs every test suite, prints each stage's wall time, and closes with one line
# "N passed, N failed" over all of them.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
LOGS="$(mktemp -d)"
passed=0
failed=0
status=0

# Wall time per stage, listed again at the end.
times=""
stage_began=$SECONDS
run_began=$SECONDS
stage() { # name
  stage_name="$1"
  stage_began=$SECONDS
  echo "== $1"
}
stage_done() {
  local t=$((SECONDS - stage_began))
  times+=$(printf '%-30s %3d min %02d s' "$stage_name" $((t / 60)) $((t % 60)))$'\n'
  echo "== $stage_name took $((t / 60)) min $((t % 60)) s"
}

count() { # suite log pass-regex fail-regex
  local p f
  p=$(grep -aoE "$3" "$2" | tail -1 | grep -oE '[0-9]+' | head -1)
  f=$(grep -aoE "$4" "$2" | tail -1 | grep -oE '[0-9]+' | head -1)
  passed=$((passed + ${p:-0}))
  failed=$((failed + ${f:-0}))
  echo "== $1: ${p:-0} passed, ${f:-0} failed"
}

stage "Checks (format, types, lint)"
if BUILD_DIR="$BUILD_DIR" bash scripts/check.sh --tidy 2>&1 | tee "$LOGS/checks.log"; then :; else status=1; fi
cp=$(grep -aoE '^checks: [0-9]+ passed' "$LOGS/checks.log" | grep -oE '[0-9]+')
cf=$(grep -aoE '^checks: [0-9]+ passed, [0-9]+ failed' "$LOGS/checks.log" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
passed=$((passed + ${cp:-0})); failed=$((failed + ${cf:-1}))
stage_done

stage "C++ (CTest)"
if (cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)") 2>&1 | tee "$LOGS/ctest.log"; then :; else status=1; fi
# "100% tests passed, 0 tests failed out of 12"
total=$(grep -aoE 'out of [0-9]+' "$LOGS/ctest.log" | tail -1 | grep -oE '[0-9]+')
cfail=$(grep -aoE '[0-9]+ tests failed' "$LOGS/ctest.log" | tail -1 | grep -oE '[0-9]+')
if [ -z "$total" ]; then status=1; echo "CTest ran no test"; fi
passed=$((passed + ${total:-0} - ${cfail:-0})); failed=$((failed + ${cfail:-0}))
echo "== C++: $(( ${total:-0} - ${cfail:-0} )) passed, ${cfail:-0} failed"
stage_done

stage "Debian package"
if bash scripts/check-package.sh "$BUILD_DIR" 2>&1 | tee "$LOGS/package.log"; then :; else status=1; fi
kp=$(grep -aoE '^package: [0-9]+ passed' "$LOGS/package.log" | grep -oE '[0-9]+')
kf=$(grep -aoE '^package: [0-9]+ passed, [0-9]+ failed' "$LOGS/package.log" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
passed=$((passed + ${kp:-0})); failed=$((failed + ${kf:-1}))
echo "== Debian package: ${kp:-0} passed, ${kf:-1} failed"
stage_done

FUZZ_DIR="${FUZZ_DIR:-build-fuzz}"
stage "Fuzzing (libFuzzer)"
if [ -d "$FUZZ_DIR/apps/desktop/fuzz" ]; then
  if bash scripts/run-fuzz.sh "$FUZZ_DIR" "${FUZZ_SECONDS:-30}" 2>&1 | tee "$LOGS/fuzz.log"; then :; else status=1; fi
  count "Fuzzing" "$LOGS/fuzz.log" 'fuzz: [0-9]+ passed' '[0-9]+ failed$'
else
  status=1; failed=$((failed + 1)); echo "no fuzz build in $FUZZ_DIR (make fuzz-build)"
fi
stage_done

stage "TypeScript (Vitest)"
if npx vitest run 2>&1 | tee "$LOGS/vitest.log"; then :; else status=1; fi
sed -i 's/\x1b\[[0-9;]*m//g' "$LOGS/vitest.log"
vp=$(grep -aE '^ +Tests ' "$LOGS/vitest.log" | grep -oE '[0-9]+ passed' | grep -oE '[0-9]+')
vf=$(grep -aE '^ +Tests ' "$LOGS/vitest.log" | grep -oE '[0-9]+ failed' | grep -oE '[0-9]+')
if [ -z "$vp$vf" ]; then status=1; echo "Vitest ran no test"; fi
passed=$((passed + ${vp:-0})); failed=$((failed + ${vf:-0}))
echo "== TypeScript: ${vp:-0} passed, ${vf:-0} failed"
stage_done

if [ -f e2e/playwright.config.ts ]; then
  stage "Browser (Playwright)"
  if KIRV_BUILD_DIR="$BUILD_DIR" npx playwright test -c e2e/playwright.config.ts --reporter=line 2>&1 | tee "$LOGS/playwright.log"; then :; else status=1; fi
  sed -i 's/\x1b\[[0-9;]*m//g' "$LOGS/playwright.log"
  pp=$(grep -aoE '[0-9]+ passed' "$LOGS/playwright.log" | tail -1 | grep -oE '[0-9]+')
  pf=$(grep -aoE '[0-9]+ failed' "$LOGS/playwright.log" | tail -1 | grep -oE '[0-9]+')
  if [ -z "$pp$pf" ]; then status=1; echo "Playwright ran no test"; fi
  passed=$((passed + ${pp:-0})); failed=$((failed + ${pf:-0}))
  echo "== Browser: ${pp:-0} passed, ${pf:-0} failed"
  stage_done
fi

[ "$failed" -eq 0 ] || status=1
rm -rf "$LOGS"
wall=$((SECONDS - run_began))
echo "== Wall time on $(nproc) cores"
printf '%s' "$times"
printf '%-30s %3d min %02d s\n' "All suites" $((wall / 60)) $((wall % 60))
echo "${passed} passed, ${failed} failed"
exit $status

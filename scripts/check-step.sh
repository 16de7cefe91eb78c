# Sourced by the check scripts: `check NAME COMMAND...` runs one check, prints
# "ok" or "FAIL" with its wall time and the end of its output, and counts it in passed/failed.
passed=0
failed=0

check() { # name command...
  local name="$1"
  shift
  local out began=$SECONDS
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
    echo "ok   $name ($((SECONDS - began)) s)"
  else
    failed=$((failed + 1))
    echo "FAIL $name ($((SECONDS - began)) s)"
    echo "$out" | tail -40 | sed 's/^/     /'
  fi
}

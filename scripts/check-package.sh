#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it: control fields
# with the computed dependencies, the exact file list, the icon sizes, the desktop
# entry, and the unpacked executable starting from the entry's command under a
# virtual display. Prints one line per check and "package: N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="$(realpath "${1:-build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() { # name command...
  local name="$1"
  shift
  local out
  if out=$("$@" 2>&1); then
    passed=$((passed + 1))
    echo "ok   $name"
  else
    failed=$((failed + 1))
    echo "FAIL $name"
    echo "$out" | tail -40 | sed 's/^/     /'
  fi
}

version=$(sed -n 's/^project(kirv_studio VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
deb="$BUILD_DIR/kirv-studio_${version}_${arch}.deb"
root="$work/root"
entry="$root/usr/share/applications/kirv-studio.desktop"

build_package() {
  rm -f "$deb"
  cmake --build "$BUILD_DIR" --target package || return 1
  [ -f "$deb" ] || { echo "no $deb"; return 1; }
  dpkg-deb -x "$deb" "$root"
}

control_fields() {
  local info
  info=$(dpkg-deb --info "$deb") || return 1
  echo "$info"
  local field
  for field in "Package: kirv-studio" "Version: $version" "Architecture: $arch" "Section: devel" \
    "Description: KIRV Studio: local-first PLC AI agent for Windows"; do
    grep -qxF " $field" <<<"$info" || { echo "missing \"$field\""; return 1; }
  done
  # Computed by dpkg-shlibdeps: the libraries the executable links, with their minimum versions.
  local depends
  depends=$(sed -n 's/^ Depends: //p' <<<"$info")
  local lib
  for lib in libc6 libgtk-3-0 libwebkit2gtk-4.1-0 libsqlite3-0 libcurl4 libsodium23; do
    grep -qE "(^|, )$lib \(>= [^)]+\)" <<<"$depends" || { echo "Depends lacks $lib (>= …)"; return 1; }
  done
}

file_list() {
  local listed expected
  listed=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort)
  expected=$(
    sort <<LIST
-rw-r--r-- ./usr/share/applications/kirv-studio.desktop
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/kirv-studio.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/kirv-studio.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/kirv-studio.png
-rwxr-xr-x ./usr/bin/kirv-studio
LIST
  )
  diff <(echo "$expected") <(echo "$listed")
}

icon_sizes() {
  local size
  for size in 32 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kirv-studio.png" | grep -q "PNG image data, $size x $size," ||
      { file "$root/usr/share/icons/hicolor/${size}x${size}/apps/kirv-studio.png"; return 1; }
  done
}

desktop_entry() {
  desktop-file-validate "$entry" || return 1
  local line
  for line in "Type=Application" "Name=KIRV Studio" "Exec=kirv-studio" "Icon=kirv-studio"; do
    grep -qxF "$line" "$entry" || { echo "missing \"$line\""; return 1; }
  done
  grep -qE '^Categories=(.*;)?Development;' "$entry" || { echo "not in the Development category"; return 1; }
}

# The entry's command with the unpacked bin folder first on the PATH, under Xvfb
# with fresh XDG folders: the window "KIRV Studio" must map, and closing it must
# end the process with 0.
starts_from_entry() {
  local command
  command=$(sed -n 's/^Exec=//p' "$entry")
  mkdir -p "$work/home"
  cat >"$work/start.sh" <<'START'
set -uo pipefail
$1 >"$2/out" 2>"$2/err" &
pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --name '^KIRV Studio$' | head -1)
[ -n "$win" ] || { echo "the window never appeared"; cat "$2/err"; kill $pid; exit 1; }
echo "window $win $(xdotool getwindowgeometry "$win" | grep Geometry)"
[ "$(readlink "/proc/$pid/exe")" = "$3" ] || { echo "started $(readlink "/proc/$pid/exe"), not $3"; kill $pid; exit 1; }
"$4" "$win"
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "still running after the window closed"; kill -9 $pid; exit 1; fi
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "exited $status after closing"; cat "$2/err"; exit 1; }
START
  PATH="$root/usr/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" \
    XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" NO_COLOR=1 \
    xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
    bash "$work/start.sh" "$command" "$work" "$root/usr/bin/kirv-studio" "$BUILD_DIR/apps/desktop/tests/close_window"
}

check "package builds (cpack, DEB)" build_package
if [ -f "$deb" ]; then
  check "control fields and computed dependencies (dpkg-deb --info)" control_fields
  check "executable, desktop entry and icons, nothing else (dpkg-deb --contents)" file_list
  check "icons of 32, 128 and 256 pixels" icon_sizes
  check "desktop entry (desktop-file-validate)" desktop_entry
  check "the entry's command starts the packaged studio under Xvfb" starts_from_entry
fi

echo "package: ${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

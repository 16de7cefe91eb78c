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
source scripts/check-step.sh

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
-rw-r--r-- ./usr/share/doc/kirv-studio/copyright-dejavu-fonts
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

# The entry's command, found on a PATH with the unpacked bin folder first, must
# be the packaged executable and pass the studio's start-up smoke test: the
# window "KIRV Studio" maps under Xvfb, and closing it ends the process with 0.
starts_from_entry() {
  local command found
  command=$(sed -n 's/^Exec=//p' "$entry")
  found=$(PATH="$root/usr/bin:$PATH" command -v "$command")
  [ "$found" = "$root/usr/bin/kirv-studio" ] || { echo "\"$command\" is ${found:-not found}, not the packaged executable"; return 1; }
  bash apps/desktop/tests/studio_smoke.sh "$found" "$BUILD_DIR/apps/desktop/tests/close_window"
}

check "package builds (cpack, DEB)" build_package
if [ -f "$deb" ]; then
  check "control fields and computed dependencies (dpkg-deb --info)" control_fields
  check "executable, desktop entry, icons and font licence, nothing else (dpkg-deb --contents)" file_list
  check "icons of 32, 128 and 256 pixels" icon_sizes
  check "desktop entry (desktop-file-validate)" desktop_entry
  check "the entry's command starts the packaged studio under Xvfb" starts_from_entry
fi

echo "package: ${passed} passed, ${failed} failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Installs the Debian packages the studio builds and tests with, and the npm packages.
# Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

DEBIAN_PACKAGES=(
  build-essential cmake pkg-config ninja-build
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcurl4-openssl-dev libspdlog-dev
  libsodium-dev libbrotli-dev brotli libicu-dev
  libgtest-dev libgmock-dev libcpp-httplib-dev
  libxml2-utils python3-ezdxf poppler-utils
  dpkg-dev file desktop-file-utils
  clang-format clang-tidy clang libclang-rt-14-dev
  nodejs npm
  xvfb xauth xdotool dbus-x11 chromium curl
  fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${DEBIAN_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# A node that came with the machine (not from apt) counts as present.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing Debian packages: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  echo "Installing npm packages"
  npm ci --no-audit --no-fund
fi

# The faces the studio's PDFs print with, from fonts-dejavu-core, as a module the web build bundles.
node scripts/bundle-pdf-faces.mjs

#!/usr/bin/env bash
# Renders the brand artwork (the SVG sources beside this script) into the PNG files the
# front end serves from /brand/, and the application icon the Debian package installs.
# Needs Debian's chromium, ImageMagick's convert and rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
out=../public/brand
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

render() { # svg width height png
  printf '<html><body style="margin:0;background:transparent"><img src="file://%s" width="%s" height="%s"></body></html>' \
    "$PWD/$1" "$2" "$3" >"$tmp/page.html"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --default-background-color=00000000 \
    --allow-file-access-from-files --window-size="$2,$3" --screenshot="$tmp/shot.png" "file://$tmp/page.html" 2>/dev/null
  convert "$tmp/shot.png" -crop "${2}x${3}+0+0" +repage "$4"
}

# The wordmark keeps its 3860:900 proportion at about five times the 17 px it is shown at:
# the first page decodes it, and at 3860 x 900 that alone cost the web process 0.1-0.2 s.
render wordmark.svg 386 90 "$out/wordmark.png"
render wordmark-dark.svg 386 90 "$out/wordmark-dark.png"
render icon.svg 1024 1024 "$out/icon-1024.png"
render x-mark.svg 780 560 "$out/x-mark.png"
convert "$out/icon-1024.png" -resize 512x512 "$out/icon-512.png"
convert "$out/icon-1024.png" -resize 192x192 "$out/icon-192.png"
for size in 32 128 256; do
  rsvg-convert -w "$size" -h "$size" icon.svg -o "../../desktop/packaging/icons/${size}x${size}/kirv-studio.png"
done

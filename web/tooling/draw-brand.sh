#!/usr/bin/env bash
# Renders the brand images from their SVG drawings in web/assets/brand into web/assets/public/brand.
# Run by hand after changing a drawing; the results are committed.
set -euo pipefail
src=$(cd "$(dirname "$0")/../assets/brand" && pwd)
out=$(cd "$(dirname "$0")/../assets/public/brand" && pwd)
render() { /usr/bin/convert -background none -density 384 "$1" -resize "$2x$2" "PNG32:$3"; }
for size in 16 32 192 512; do render "$src/mark.svg" "$size" "$out/icon-$size.png"; done
render "$src/mark.svg" 180 "$out/apple-touch-icon.png"
render "$src/mark.svg" 256 "$out/app-icon.png"
render "$src/mark-maskable.svg" 512 "$out/icon-maskable.png"
tmp=$(mktemp -d)
for size in 16 32 48; do render "$src/mark.svg" "$size" "$tmp/$size.png"; done
/usr/bin/convert "$tmp/16.png" "$tmp/32.png" "$tmp/48.png" "$out/favicon.ico"
rm -rf "$tmp"

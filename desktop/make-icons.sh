#!/usr/bin/env bash
# Draws the program's icon (a full moon over night water above a page index,
# as the viewer's screens are laid out) at 256x256 and scales it down to the
# hicolor sizes in desktop/icons/. Run again after changing the drawing;
# needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"

out=icons
big=$(mktemp --suffix=.png)
trap 'rm -f "$big"' EXIT

convert -size 256x256 xc:none \
  -fill '#141034' -draw 'roundrectangle 8,8 247,247 32,32' \
  -fill '#ffd08a' -draw 'circle 128,112 128,52' \
  -fill '#ff9f7a' -draw 'rectangle 68,128 188,132' -draw 'rectangle 68,140 188,143' \
  -fill '#141034' -draw 'rectangle 16,150 240,204' \
  -fill '#ffb883' -draw 'rectangle 82,156 174,161' \
  -fill '#e98d86' -draw 'rectangle 96,169 160,173' \
  -fill '#b66f96' -draw 'rectangle 110,182 146,185' \
  -fill '#ffffff' -draw 'rectangle 40,40 43,43' -draw 'rectangle 206,58 209,61' \
  -draw 'rectangle 214,28 216,30' -draw 'rectangle 30,92 32,94' \
  -fill '#55ffff' -draw 'rectangle 36,212 100,222' \
  -fill '#8a8a8a' -draw 'rectangle 116,212 156,222' -draw 'rectangle 172,212 220,222' \
  "$big"

mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
  convert "$big" -resize "${size}x${size}" -strip "PNG32:$out/${size}x${size}.png"
done

#!/usr/bin/env bash
# Draws Tarvelo's icons with ImageMagick: a time card (white card on a blue tile) with a clock
# face. Both icons, the notification area's and the window's, hold the sizes Windows asks for at
# 100 to 300 % scaling (16, 20, 24, 32, 40, 48), so that no size is stretched from another. Each
# size is drawn on its own pixel grid rather than scaled from a bitmap: the small ones from a
# picture with fewer details and without anti-aliasing, so that every line falls on whole pixels.
#
#   make_icons.sh OUTPUT_FOLDER    writes tray.ico and main.ico
set -euo pipefail

out=${1:?usage: make_icons.sh OUTPUT_FOLDER}
mkdir -p "$out"

blue='#1f5fbf'
card='#ffffff'
ink='#1a1a1a'
accent='#e8a010'

# A coordinate of a picture drawn for a grid of $base pixels, placed on a grid of $size pixels:
# pixel centres map to pixel centres.
scale() { awk -v v="$1" -v size="$size" -v base="$base" 'BEGIN { print int((v + 0.5) * size / base) }'; }
# The same for a length, at least one pixel.
length() { awk -v v="$1" -v size="$size" -v base="$base" 'BEGIN { l = int(v * size / base + 0.5); print (l < 1 ? 1 : l) }'; }
point() { echo "$(scale "$1"),$(scale "$2")"; }

# The small picture, drawn for 16 pixels: a card with three ruled lines and a clock.
draw_small() {
  base=16
  convert -size "${size}x${size}" xc:none +antialias \
    -fill "$blue" -draw "roundrectangle $(point 0 0) $(point 15 15) $(length 2),$(length 2)" \
    -fill "$card" -draw "rectangle $(point 2 2) $(point 10 13)" \
    -fill "$blue" -draw "rectangle $(point 4 4) $(point 8 4)" -draw "rectangle $(point 4 6) $(point 8 6)" \
    -draw "rectangle $(point 4 8) $(point 6 8)" \
    -stroke "$ink" -strokewidth 1 -fill "$accent" -draw "circle $(point 10 10) $(point 10 5)" \
    -draw "line $(point 10 10) $(point 10 7)" -draw "line $(point 10 10) $(point 12 10)" \
    -depth 8 "PNG32:$1"
}

# The detailed picture, drawn for 32 pixels.
draw_large() {
  base=32
  convert -size "${size}x${size}" xc:none \
    -fill "$blue" -draw "roundrectangle $(point 0 0) $(point 31 31) $(length 5),$(length 5)" \
    -fill "$card" -draw "rectangle $(point 5 4) $(point 22 25)" \
    -stroke "$blue" -strokewidth "$(length 1)" \
    -draw "line $(point 8 9) $(point 19 9)" -draw "line $(point 8 13) $(point 19 13)" \
    -draw "line $(point 8 17) $(point 15 17)" \
    -stroke "$ink" -strokewidth "$(length 1)" -fill "$accent" -draw "circle $(point 22 22) $(point 22 13)" \
    -stroke "$ink" -strokewidth "$(length 2)" -draw "line $(point 22 22) $(point 22 16)" \
    -draw "line $(point 22 22) $(point 26 22)" \
    -depth 8 "PNG32:$1"
}

pictures=()
for size in 16 20 24 32 40 48; do
  if [ "$size" -lt 32 ]; then draw_small "$out/icon-$size.png"; else draw_large "$out/icon-$size.png"; fi
  pictures+=("$out/icon-$size.png")
done

# Icons stored as bitmaps (not PNG) inside the .ico: every version of the icon loader reads them.
# The two icons show the same picture; they stay two resources because the program names them so.
convert "${pictures[@]}" "$out/tray.ico"
cp "$out/tray.ico" "$out/main.ico"
rm -f "${pictures[@]}"

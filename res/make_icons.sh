#!/usr/bin/env bash
# Draws Tarvelo's icons with ImageMagick: a time card (white card on a blue tile) with a clock
# face, and the notification-area icon's error state, shown while samples cannot be written: the
# same card with a red sign in place of the clock. Every icon holds the sizes Windows asks for at
# 100 to 300 % scaling (16, 20, 24, 32, 40, 48), so that no size is stretched from another. Each
# size is drawn on its own pixel grid rather than scaled from a bitmap: the small ones from a
# picture with fewer details and without anti-aliasing, so that every line falls on whole pixels.
#
#   make_icons.sh OUTPUT_FOLDER    writes tray.ico, tray_error.ico and main.ico
set -euo pipefail

out=${1:?usage: make_icons.sh OUTPUT_FOLDER}
mkdir -p "$out"

blue='#1f5fbf'
card='#ffffff'
ink='#1a1a1a'
accent='#e8a010'
alarm='#d01c1c'

# A coordinate of a picture drawn for a grid of $base pixels, placed on a grid of $size pixels:
# pixel centres map to pixel centres.
scale() { awk -v v="$1" -v size="$size" -v base="$base" 'BEGIN { print int((v + 0.5) * size / base) }'; }
# The same for a length, at least one pixel.
length() { awk -v v="$1" -v size="$size" -v base="$base" 'BEGIN { l = int(v * size / base + 0.5); print (l < 1 ? 1 : l) }'; }
point() { echo "$(scale "$1"),$(scale "$2")"; }

# The small picture, drawn for 16 pixels: a card with three ruled lines and a clock, or in the
# error state a red disc with a white bar in the clock's place and size, so that the icon keeps its
# shape in the notification area and only the sign changes.
draw_small() {
  base=16
  local sign
  if [ "$2" = error ]; then
    sign=(-stroke "$card" -strokewidth 1 -fill "$alarm" -draw "circle $(point 10 10) $(point 10 5)"
          -stroke none -fill "$card" -draw "rectangle $(point 10 7) $(point 10 10)"
          -draw "rectangle $(point 10 12) $(point 10 12)")
  else
    sign=(-stroke "$ink" -strokewidth 1 -fill "$accent" -draw "circle $(point 10 10) $(point 10 5)"
          -draw "line $(point 10 10) $(point 10 7)" -draw "line $(point 10 10) $(point 12 10)")
  fi
  convert -size "${size}x${size}" xc:none +antialias \
    -fill "$blue" -draw "roundrectangle $(point 0 0) $(point 15 15) $(length 2),$(length 2)" \
    -fill "$card" -draw "rectangle $(point 2 2) $(point 10 13)" \
    -fill "$blue" -draw "rectangle $(point 4 4) $(point 8 4)" -draw "rectangle $(point 4 6) $(point 8 6)" \
    -draw "rectangle $(point 4 8) $(point 6 8)" \
    "${sign[@]}" \
    -depth 8 "PNG32:$1"
}

# The detailed picture, drawn for 32 pixels, with the same two signs.
draw_large() {
  base=32
  local sign
  if [ "$2" = error ]; then
    sign=(-stroke "$card" -strokewidth "$(length 1)" -fill "$alarm" -draw "circle $(point 22 22) $(point 22 13)"
          -stroke none -fill "$card" -draw "rectangle $(point 21 16) $(point 23 23)"
          -draw "rectangle $(point 21 25) $(point 23 27)")
  else
    sign=(-stroke "$ink" -strokewidth "$(length 1)" -fill "$accent" -draw "circle $(point 22 22) $(point 22 13)"
          -stroke "$ink" -strokewidth "$(length 2)" -draw "line $(point 22 22) $(point 22 16)"
          -draw "line $(point 22 22) $(point 26 22)")
  fi
  convert -size "${size}x${size}" xc:none \
    -fill "$blue" -draw "roundrectangle $(point 0 0) $(point 31 31) $(length 5),$(length 5)" \
    -fill "$card" -draw "rectangle $(point 5 4) $(point 22 25)" \
    -stroke "$blue" -strokewidth "$(length 1)" \
    -draw "line $(point 8 9) $(point 19 9)" -draw "line $(point 8 13) $(point 19 13)" \
    -draw "line $(point 8 17) $(point 15 17)" \
    "${sign[@]}" \
    -depth 8 "PNG32:$1"
}

# Icons stored as bitmaps (not PNG) inside the .ico: every version of the icon loader reads them.
for sign in clock error; do
  pictures=()
  for size in 16 20 24 32 40 48; do
    picture="$out/icon-$sign-$size.png"
    if [ "$size" -lt 32 ]; then draw_small "$picture" "$sign"; else draw_large "$picture" "$sign"; fi
    pictures+=("$picture")
  done
  if [ "$sign" = error ]; then icon=tray_error.ico; else icon=tray.ico; fi
  convert "${pictures[@]}" "$out/$icon"
  rm -f "${pictures[@]}"
done
# The window's icon shows the same picture as the tray's; it stays a resource of its own because
# the program names it so.
cp "$out/tray.ico" "$out/main.ico"

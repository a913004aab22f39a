#!/bin/sh
# Draws the page's own artwork into public/: the logo, the text logo, the no-image
# picture and the icon. Needs ImageMagick 6 (`convert`) and the DejaVu fonts.
set -eu
cd "$(dirname "$0")/../public"

BIRU='#003049'
EMAS='#fcbf49'

# Logo, 240 x 240: a shop awning over a "T" on a rounded brand-blue tile.
convert -size 240x240 xc:none \
  -fill "$BIRU" -draw "roundrectangle 6,6 233,233 44,44" \
  -fill white -draw "rectangle 44,52 196,84" \
  -fill "$EMAS" -draw "rectangle 63,52 82,84" -draw "rectangle 101,52 120,84" \
  -draw "rectangle 139,52 158,84" -draw "rectangle 177,52 196,84" \
  -fill white -draw "circle 53,84 53,93" -draw "circle 91,84 91,93" -draw "circle 129,84 129,93" -draw "circle 167,84 167,93" \
  -fill "$EMAS" -draw "circle 72,84 72,93" -draw "circle 110,84 110,93" -draw "circle 148,84 148,93" -draw "circle 186,84 186,93" \
  -fill white -draw "rectangle 44,47 196,53" \
  -font DejaVu-Sans-Bold -stroke white -strokewidth 4 -pointsize 132 -fill white -gravity center -annotate +0+44 "T" \
  -strip PNG32:logo-tendara.png

# Text logo: the word mark in white, for the brand-blue guide screen.
convert -background none -fill white -font DejaVu-Sans-Bold -pointsize 120 label:"tendara" \
  -trim +repage -bordercolor none -border 12 -gravity east -splice 34x0 \
  \( -size 24x24 xc:none -fill "$EMAS" -draw "circle 12,12 12,1" \) -gravity southeast -geometry +14+14 -composite \
  -strip PNG32:teks-logo-tendara.png

# No-image picture: a framed landscape on light grey.
convert -size 400x400 xc:'#e2e8f0' \
  -fill none -stroke '#94a3b8' -strokewidth 12 -draw "roundrectangle 100,110 300,290 18,18" \
  -fill '#94a3b8' -stroke none -draw "circle 160,165 160,185" \
  -draw "polygon 112,278 180,205 220,245 250,215 290,278" \
  -strip PNG32:tidak-ada-gambar.png

# Icon at the usual sizes.
convert logo-tendara.png -define icon:auto-resize=64,48,32,16 favicon.ico

#!/usr/bin/env bash
# Makes the desktop icons from the program's own logo (page/public/logo-tendara.png, 240×240):
# the hicolor PNGs by ImageMagick, and the scalable SVG by tracing each of the logo's three
# colours with potrace. The results are committed; run this again only when the logo changes.
#   bash packaging/ikon/buat-ikon.sh [OUT_DIR]   (default: beside this script; needs the Debian
#                                                 packages imagemagick and potrace)
set -euo pipefail
SINI="$(cd "$(dirname "$0")" && pwd)"
LOGO="$SINI/../../page/public/logo-tendara.png"
mkdir -p "${1:-$SINI}"
cd "${1:-$SINI}"
# The Debian program itself: a `convert` earlier on PATH may be something else.
CONVERT=/usr/bin/convert
command -v potrace >/dev/null && [[ -x $CONVERT ]] || { echo "buat-ikon: needs imagemagick and potrace" >&2; exit 1; }

# -strip and no date chunks: the same logo gives the same bytes.
for s in 16 32 48 64 128 256; do
  mkdir -p "hicolor/${s}x${s}/apps"
  $CONVERT "$LOGO" -filter Lanczos -resize "${s}x${s}" -strip -define png:exclude-chunks=date,time \
    "hicolor/${s}x${s}/apps/com.vormel.tendara.png"
done

SEM="$(mktemp -d)"
trap 'rm -rf "$SEM"' EXIT
# Four times the size first, so the traced curves follow the edges rather than the pixels.
$CONVERT "$LOGO" -filter Lanczos -resize 400% -background black -alpha remove -alpha off "$SEM/besar.png"
$CONVERT "$LOGO" -filter Lanczos -resize 400% -alpha extract -threshold 50% -negate "$SEM/dasar.pbm"
# White: brighter than the yellow (luma about 195 of 255) by half the gap.
$CONVERT "$SEM/besar.png" -colorspace gray -threshold 88% -negate "$SEM/putih.pbm"
# Yellow: red like white, blue like the navy background.
$CONVERT "$SEM/besar.png" -fx 'r > 0.5 && b < 0.5' -colorspace gray -threshold 50% -negate "$SEM/kuning.pbm"

lapisan() {  # lapisan MASK COLOUR: the traced paths of one colour, as an SVG group
  potrace -b svg --flat -C "$2" -o - "$1" | sed -n '/^<g /,/^<\/g>/p'
}
{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 960 960">'
  lapisan "$SEM/dasar.pbm" '#003049'
  lapisan "$SEM/putih.pbm" '#ffffff'
  lapisan "$SEM/kuning.pbm" '#fcbf49'
  echo '</svg>'
} > com.vormel.tendara.svg

#!/usr/bin/env bash
# (d) Size of the program with the page embedded, as built and stripped.
# Usage: bench/ukuran.sh BINARY [PAGE_DIST]
set -euo pipefail
biner="$1"
dist="${2:-}"
salinan="$(mktemp /tmp/tendara-bench-strip.XXXXXX)"
trap 'rm -f "$salinan"' EXIT
strip -o "$salinan" "$biner"
mib() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1048576 }'; }
utuh=$(stat -c %s "$biner")
lucut=$(stat -c %s "$salinan")
echo "binary:   $utuh bytes ($(mib "$utuh") MiB)"
echo "stripped: $lucut bytes ($(mib "$lucut") MiB)"
if [[ -n "$dist" ]]; then
  halaman=$(du -sb "$dist" | cut -f1)
  echo "page files embedded (uncompressed on disk): $halaman bytes ($(mib "$halaman") MiB)"
fi
if [[ -n "${BENCH_HASIL:-}" ]]; then
  printf '{"bench":"size (page embedded)","program":"%s B = %s MiB; stripped %s B = %s MiB","minibrowser":"-","ratio":"-","goal":"-"}\n' \
    "$utuh" "$(mib "$utuh")" "$lucut" "$(mib "$lucut")" >>"$BENCH_HASIL"
fi

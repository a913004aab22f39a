#!/usr/bin/env bash
# (e) Whole-receipt transfer on a pseudo-terminal through kirim's code path: a 2 KB receipt and
# a 64 KB one, each beside its 9600-baud line time. Figures only.
# Usage: bench/sambira.sh [BUILD_DIR]   (default build/bench; configured here when missing)
#   BENCH_ULANG_KIRIM=N   runs per size (default 20)
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BANGUN="${1:-$AKAR/build/bench}"
# Configured every time (an existing tree keeps its options): a tree configured before the
# bench program existed has no rule for it.
if [[ -f "$BANGUN/CMakeCache.txt" ]]; then
  nice cmake -S "$AKAR" -B "$BANGUN" >/dev/null
else
  nice cmake -S "$AKAR" -B "$BANGUN" -DCMAKE_BUILD_TYPE=Release -DTENDARA_UJI=OFF >/dev/null
fi
# Only the service library and the bench program: no page is needed.
nice cmake --build "$BANGUN" -j2 --target bench-kirim-pty >/dev/null
"$BANGUN/bench-kirim-pty" "${BENCH_ULANG_KIRIM:-20}"

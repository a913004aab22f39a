#!/usr/bin/env bash
# Runs every test: native unit tests, page unit tests, reference backend tests,
# the end-to-end journeys on the real program under Xvfb, and the packaging checks.
source "$(dirname "$0")/lib.sh"

pasang_apt
pasang_npm
bangun_halaman
bangun_native build/uji -DTENDARA_OTOMASI=ON -DTENDARA_UJI=ON

LULUS=0; GAGAL=0
tahap() {
  local nama="$1"; shift
  catat "$nama"
  if "$@"; then LULUS=$((LULUS + 1)); else GAGAL=$((GAGAL + 1)); echo "FAILED: $nama" >&2; fi
}

trap 'kill ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true' EXIT
tahap "native unit tests" ctest --test-dir build/uji --output-on-failure -j2
# A smoke of the fuzz targets, not a campaign: 5 s each (scripts/fuzz.sh SECONDS for longer).
if command -v clang++ >/dev/null; then
  tahap "fuzz smoke (5 s per target)" bash scripts/fuzz.sh 5
fi
tahap "page unit tests" npm test -w page
tahap "reference backend tests" npm test -w backend
mulai_xvfb
tahap "end-to-end journeys" env TENDARA_BIN="$AKAR/build/uji/tendara" npm test -w tests/e2e
tahap "packaging (install, .deb, user-local install, release)" bash tests/paket/uji-paket.sh build/uji

echo
echo "stages: $LULUS passed, $GAGAL failed"
((GAGAL == 0))

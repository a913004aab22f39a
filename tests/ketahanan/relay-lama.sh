#!/usr/bin/env bash
# Long relay calls on one program, at the real relay limit: replies held 30 s and 90 s, then
# one held 150 s that the 120 s limit ends. Runs the journey tests/e2e/journeys/relay-lama.test.ts
# with these values RUNS times (default 3); takes about 5 minutes a run. Not part of CI.
set -euo pipefail
source scripts/lib.sh
trap 'kill ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true' EXIT
mulai_xvfb
BIN="${TENDARA_BIN:-$PWD/build/uji/tendara}"
for i in $(seq "${RUNS:-3}"); do
  echo "run $i"
  (cd tests/e2e && TENDARA_BIN="$BIN" TENDARA_E2E_MACET_MS=120000 TENDARA_E2E_TAHAN_MS=30000,90000,150000 \
    node --import tsx --test --test-concurrency=1 --test-timeout=600000 journeys/relay-lama.test.ts)
done

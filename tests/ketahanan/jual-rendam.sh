#!/usr/bin/env bash
# Every sale recorded exactly once through a failing network: JUMLAH sales (default 500) on the
# real program through the recording proxy, which drops FRAKSI (default 0.1) of the sale uploads'
# replies and refuses connections for TOLAK_DETIK (30) seconds every JEDA_MENIT (3) minutes; then
# the backend's database is checked. Prints one "VERDICT:" line. Not part of CI.
set -euo pipefail
source scripts/lib.sh
trap 'kill ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true' EXIT
mulai_xvfb
export TENDARA_BIN="${TENDARA_BIN:-$PWD/build/uji/tendara}"
cd tests/e2e
node --import tsx ../ketahanan/jual-rendam.ts

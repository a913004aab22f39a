#!/usr/bin/env bash
# Runs the product: the reference backend (demo data) and the program, until the window is closed
# (Ctrl-C stops both).
# Without a display it walks the demo instead, as a user would (sign in, open a session, sell two
# products, print the receipt to a pseudo-terminal), under Xvfb, saving a screenshot of each
# screen to artefak/demo/ and printing the receipt it received.
source "$(dirname "$0")/lib.sh"

pasang_apt
pasang_npm
bangun_halaman

if [[ -z "${DISPLAY:-}" ]]; then
  # Only the automation build can be driven; it is made for this walk and nothing else.
  bangun_native build/demo -DTENDARA_OTOMASI=ON -DTENDARA_UJI=OFF
  trap 'kill ${WM_PID:-} ${XVFB_PID:-} 2>/dev/null || true' EXIT
  mulai_xvfb
  export NO_AT_BRIDGE=1
  catat "walking the demo"
  rm -rf artefak/demo
  node --import tsx scripts/jalan-demo.ts build/demo/tendara artefak/demo
  exit
fi

KUNCI=()
if [[ -x backend/scripts/siapkan-pembaruan.sh ]]; then
  mkdir -p .kunci
  # The channel offers the running version itself: a development run has no newer program, and
  # the sample package is a script that must not replace the program. (The key stays; the
  # update journey publishes build/uji/tendara-versi-uji on a channel of its own.)
  VERSI_PROGRAM="$(sed -n 's/^project(tendara VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
  backend/scripts/siapkan-pembaruan.sh .kunci/pembaruan "$VERSI_PROGRAM" > .kunci/kunci-publik.txt
  KUNCI=(-DTENDARA_KUNCI_PEMBARUAN="$(tail -n 1 .kunci/kunci-publik.txt)")
fi
bangun_native build/rilis -DTENDARA_OTOMASI=OFF -DTENDARA_UJI=OFF "${KUNCI[@]}"

PIDS=()
berhenti() { for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap berhenti EXIT INT TERM

catat "starting the reference backend on http://127.0.0.1:8547 (demo data)"
BACKEND_ARGS=(--port 8547 --mode demo)
[[ -d .kunci/pembaruan ]] && BACKEND_ARGS+=(--pembaruan "$AKAR/.kunci/pembaruan")
# Node itself, not npm: its PID is the server's, so stopping it stops the backend.
(cd backend && exec node --import tsx src/main.ts "${BACKEND_ARGS[@]}") &
PIDS+=($!)
for _ in $(seq 100); do curl -fs http://127.0.0.1:8547/ >/dev/null 2>&1 && break; sleep 0.2; done
curl -fs http://127.0.0.1:8547/ >/dev/null || { echo "the reference backend did not start (is port 8547 taken?)" >&2; exit 1; }

export NO_AT_BRIDGE=1
catat "starting Tendara"
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  # The single-instance guard needs a session bus.
  eval "$(dbus-launch --sh-syntax)"
  PIDS+=("$DBUS_SESSION_BUS_PID")
fi
build/rilis/tendara &
APP=$!
PIDS+=($APP)
wait "$APP"

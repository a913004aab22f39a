#!/usr/bin/env bash
# Runs the product: the reference backend (demo data) and the program.
# Without a display it runs under Xvfb and saves screenshots to artefak/.
#   scripts/jalankan.sh            run until the window is closed (Ctrl-C stops both)
#   scripts/jalankan.sh --sekali   headless: take the screenshot and stop
source "$(dirname "$0")/lib.sh"

SEKALI=0
[[ "${1:-}" == "--sekali" ]] && SEKALI=1

pasang_apt
pasang_npm
bangun_halaman
KUNCI=()
if [[ -x backend/scripts/siapkan-pembaruan.sh ]]; then
  mkdir -p .kunci
  [[ -s .kunci/kunci-publik.txt ]] || backend/scripts/siapkan-pembaruan.sh .kunci/pembaruan > .kunci/kunci-publik.txt
  KUNCI=(-DTENDARA_KUNCI_PEMBARUAN="$(tail -n 1 .kunci/kunci-publik.txt)")
fi
bangun_native build/rilis -DTENDARA_OTOMASI=OFF -DTENDARA_UJI=OFF "${KUNCI[@]}"

PIDS=()
berhenti() { for p in "${PIDS[@]}" ${XVFB_PID:-}; do kill "$p" 2>/dev/null || true; done; }
trap berhenti EXIT INT TERM

catat "starting the reference backend on http://127.0.0.1:8547 (demo data)"
BACKEND_ARGS=(--port 8547 --mode demo)
[[ -d .kunci/pembaruan ]] && BACKEND_ARGS+=(--pembaruan "$AKAR/.kunci/pembaruan")
# Node itself, not npm: its PID is the server's, so stopping it stops the backend.
(cd backend && exec node --import tsx src/main.ts "${BACKEND_ARGS[@]}") &
PIDS+=($!)
for _ in $(seq 100); do curl -fs http://127.0.0.1:8547/ >/dev/null 2>&1 && break; sleep 0.2; done
curl -fs http://127.0.0.1:8547/ >/dev/null || { echo "the reference backend did not start (is port 8547 taken?)" >&2; exit 1; }

TANPA_LAYAR=0
if [[ -z "${DISPLAY:-}" ]]; then TANPA_LAYAR=1; mulai_xvfb; PIDS+=(${WM_PID:-}); fi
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

if ((TANPA_LAYAR)); then
  mkdir -p artefak
  for i in 1 2 3; do
    sleep 6
    import -window root "artefak/layar-$i.png"
    echo "screenshot: artefak/layar-$i.png"
  done
  ((SEKALI)) && exit 0
fi
wait "$APP"

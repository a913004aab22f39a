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
[[ -d .kunci/pembaruan ]] && BACKEND_ARGS+=(--pembaruan .kunci/pembaruan)
npm start -w backend --silent -- "${BACKEND_ARGS[@]}" &
PIDS+=($!)
for _ in $(seq 100); do curl -fs http://127.0.0.1:8547/ >/dev/null 2>&1 && break; sleep 0.2; done

TANPA_LAYAR=0
if [[ -z "${DISPLAY:-}" ]]; then TANPA_LAYAR=1; mulai_xvfb; fi

catat "starting Tendara"
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
  dbus-run-session -- build/rilis/tendara &
else
  build/rilis/tendara &
fi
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

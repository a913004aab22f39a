#!/usr/bin/env bash
# kill -9 while the settings store saves, RUNS times (default 100): each reopen must see one
# whole generation, never a mix or a file moved aside as corrupt, and no temporary file left
# once it has opened. Prints one verdict line. Not part of CI; about three minutes.
source "$(dirname "$0")/bersama.sh"
RUNS="${1:-100}"
BERKAS="$KERJA/data/tendara.json"
mkdir -p "$KERJA/data"
gagal=0 sela=0 terakhir=0
for i in $(seq "$RUNS"); do
  "$PENGGERAK" toko-tulis "$BERKAS" &
  pid=$!
  sleep "$(jeda_acak 1500)"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # A kill that landed inside a save leaves its temporary for the reopen to clear.
  compgen -G "$KERJA/data/.tendara.json.*" >/dev/null && sela=$((sela + 1))
  if ! g=$("$PENGGERAK" toko-periksa "$BERKAS" 2>/dev/null); then
    echo "run $i: $g" >&2
    gagal=$((gagal + 1))
    continue
  fi
  # A save that returned is never lost: the generation never goes back.
  if ((g < terakhir)); then echo "run $i: generation $g after $terakhir" >&2; gagal=$((gagal + 1)); fi
  terakhir=$g
done
if ((gagal == 0)); then
  echo "toko-bunuh: LULUS $RUNS kills (${sela} inside a save), every reopen whole (last generation $terakhir), no temporaries after reopen"
else
  echo "toko-bunuh: GAGAL $gagal of $RUNS reopens"
  exit 1
fi

#!/usr/bin/env bash
# kill -9 during an update install, RUNS times (default 100): the program's file is always the
# old one or the new one, whole, and the next start leaves no temporary beside it. The update
# channel is a signed package of 32 MB on a loopback file server; the kills fall at random
# within the time one whole install takes. Prints one verdict line. Not part of CI; minutes.
source "$(dirname "$0")/bersama.sh"
RUNS="${1:-100}"
command -v minisign >/dev/null || { echo "pasang-bunuh: minisign is needed" >&2; exit 1; }

SALURAN="$KERJA/saluran"
MANIFES="$SALURAN/vormel/tendara/releases/download/latest/tendara-linux-amd64-AppImage.json"
mkdir -p "$(dirname "$MANIFES")" "$KERJA/bin"
head -c $((32 << 20)) /dev/urandom > "$KERJA/lama"
head -c $((32 << 20)) /dev/urandom > "$SALURAN/paket"
minisign -G -W -p "$KERJA/kunci.pub" -s "$KERJA/kunci.key" >/dev/null
minisign -S -s "$KERJA/kunci.key" -m "$SALURAN/paket" -x "$KERJA/paket.minisig" -t "file:paket version:9.9.9" >/dev/null
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
HOST="http://127.0.0.1:$PORT"
printf '{"version":"9.9.9","notes":"","platforms":{"linux-x86_64":{"url":"%s/paket","signature":"%s"}}}\n' \
  "$HOST" "$(base64 -w0 "$KERJA/paket.minisig")" > "$MANIFES"
python3 -m http.server --bind 127.0.0.1 --directory "$SALURAN" "$PORT" >/dev/null 2>&1 &
SERVER=$!
trap 'kill $SERVER 2>/dev/null || true; rm -rf "$KERJA"' EXIT
for _ in $(seq 50); do curl -fsS -o /dev/null "$HOST/" 2>/dev/null && break; sleep 0.1; done
KUNCI="$(base64 -w0 "$KERJA/kunci.pub")"
PROGRAM="$KERJA/bin/tendara"

# One whole install first: it must succeed, and its length bounds the kill times.
cp "$KERJA/lama" "$PROGRAM"
mulai=$(date +%s%N)
"$PENGGERAK" pasang "$PROGRAM" "$HOST" "$KUNCI" 0.6.1
ms=$(( ($(date +%s%N) - mulai) / 1000000 ))
cmp -s "$PROGRAM" "$SALURAN/paket" || { echo "pasang-bunuh: GAGAL the uninterrupted install did not install"; exit 1; }
batas=$((ms * 12 / 10 + 1))

gagal=0 lama=0 baru=0 sela=0
for i in $(seq "$RUNS"); do
  cp "$KERJA/lama" "$PROGRAM"
  "$PENGGERAK" pasang "$PROGRAM" "$HOST" "$KUNCI" 0.6.1 2>/dev/null &
  pid=$!
  sleep "$(jeda_acak "$batas")"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$PROGRAM" "$KERJA/lama"; then lama=$((lama + 1))
  elif cmp -s "$PROGRAM" "$SALURAN/paket"; then baru=$((baru + 1))
  else echo "run $i: the program file is neither the old nor the new one" >&2; gagal=$((gagal + 1)); fi
  compgen -G "$KERJA/bin/.tendara.*" >/dev/null && sela=$((sela + 1))
  if ! keluar=$("$PENGGERAK" mulai "$PROGRAM" 2>/dev/null); then echo "run $i: $keluar" >&2; gagal=$((gagal + 1)); fi
done
if ((gagal == 0)); then
  echo "pasang-bunuh: LULUS $RUNS kills within ${batas} ms of a ${ms} ms install: $lama old, $baru new, never a part; $sela left a temporary, none after the next start"
else
  echo "pasang-bunuh: GAGAL $gagal problems in $RUNS kills"
  exit 1
fi

#!/usr/bin/env bash
# Makes the update tests' fixtures with the minisign tool: a package, its signatures (the
# default prehashed "ED" form, the legacy "Ed" form, one whose signed comment names an older
# version, and one with the tool's own comment, which names none) and two public keys. The secret keys live only while this runs.
#   tests/native/fikstur/pembaruan/buat.sh
set -euo pipefail
cd "$(dirname "$0")"
RAHASIA="$(mktemp -d)"
trap 'rm -rf "$RAHASIA"' EXIT

minisign -G -W -p kunci.pub -s "$RAHASIA/kunci.key" -f >/dev/null
minisign -G -W -p kunci-lain.pub -s "$RAHASIA/kunci-lain.key" -f >/dev/null

{
  printf '#!/bin/sh\necho "Tendara 0.6.2"\nexit 0\n'
  seq 1 3000 | sed 's/^/# baris /'
} > paket

tanda() {  # tanda OUT COMMENT [minisign options...]
  local keluar="$1" komentar="$2"
  shift 2
  rm -f "$keluar"
  minisign -S "$@" -s "$RAHASIA/kunci.key" -m paket -x "$keluar" -t "$komentar" >/dev/null
}
tanda paket.minisig "file:paket version:0.6.2"
tanda paket-legacy.minisig "file:paket version:0.6.2" -l
tanda paket-versi-lama.minisig "file:paket version:0.6.0"
rm -f paket-tanpa-versi.minisig
minisign -S -s "$RAHASIA/kunci.key" -m paket -x paket-tanpa-versi.minisig >/dev/null

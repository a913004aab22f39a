#!/usr/bin/env bash
# A 64 KB receipt through `kirim` to a pseudo-terminal whose reader takes 960 bytes a second
# (a 9600-baud line): every byte arrives in order and the call ends as sent (it returns once the
# last bytes sit in the terminal's buffer, before the reader has them all). Then the reader
# hangs up a quarter of the way in: the call ends as a failure within 5 s. Prints one verdict
# line. Not part of CI; about 70 s.
source "$(dirname "$0")/bersama.sh"
UKURAN=65536
read -r akhir1 tiba1 utuh1 ms1 < <("$PENGGERAK" struk-lambat "$UKURAN" 960 2>>"$KERJA/log")
read -r akhir2 tiba2 _ ms2 < <("$PENGGERAK" struk-tutup "$UKURAN" 2>>"$KERJA/log")
if [[ "$akhir1" == terkirim && "$tiba1" == "$UKURAN" && "$utuh1" == utuh && "$akhir2" == gagal ]] && ((ms2 <= 5000)); then
  echo "struk-pty: LULUS 64 KB at 960 B/s all $tiba1 bytes in order in $ms1 ms; reader hung up after $tiba2 bytes, call failed in $ms2 ms"
else
  echo "struk-pty: GAGAL slow reader: $akhir1 $tiba1 $utuh1 ${ms1} ms; hang-up: $akhir2 after $tiba2 bytes in ${ms2} ms"
  exit 1
fi

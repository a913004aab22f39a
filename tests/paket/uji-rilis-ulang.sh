#!/usr/bin/env bash
# Opt-in (two full release builds take a while on two cores, so the test command leaves it out):
# builds the same release twice with scripts/rilis.sh, in different scratch and output folders,
# and compares every file byte for byte.
#   bash tests/paket/uji-rilis-ulang.sh
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$AKAR"
SEM="$(mktemp -d "${TMPDIR:-/tmp}/tendara-rilis-ulang-XXXXXX")"
trap 'rm -rf "$SEM"' EXIT
minisign -G -W -p "$SEM/saluran.pub" -s "$SEM/saluran.key" >/dev/null
export GNUPGHOME="$SEM/gpg"
mkdir -m 0700 "$GNUPGHOME"
trap 'gpgconf --kill gpg-agent >/dev/null 2>&1; rm -rf "$SEM"' EXIT
gpg --batch --quiet --passphrase '' --quick-gen-key 'Uji <uji@tendara.invalid>' ed25519 sign never
gpg --batch --armor --export-secret-keys uji@tendara.invalid > "$SEM/pemelihara.key"
for n in 1 2; do
  bash scripts/rilis.sh --nilai packaging/nilai-contoh.env --kunci "$SEM/saluran.key" --kunci-apt "$SEM/pemelihara.key" --catatan "Uji ulang." \
    --keluar "$SEM/keluar-$n" --bangun "$SEM/bangun-$n" > "$SEM/daftar-$n"
done
BEDA=0
(cd "$SEM/keluar-1" && find . -type f | LC_ALL=C sort) > "$SEM/berkas-1"
(cd "$SEM/keluar-2" && find . -type f | LC_ALL=C sort) > "$SEM/berkas-2"
diff "$SEM/berkas-1" "$SEM/berkas-2" || BEDA=1
while IFS= read -r f; do
  if cmp "$SEM/keluar-1/$f" "$SEM/keluar-2/$f"; then echo "identical: $f"; else BEDA=1; fi
done < "$SEM/berkas-1"
echo
if ((BEDA)); then echo "reproducible release: 0 passed, 1 failed"; exit 1; fi
echo "reproducible release: 1 passed, 0 failed"

#!/usr/bin/env bash
# Sets up the update channel that the reference backend serves with --pembaruan DIR:
# a Minisign key pair (kept in DIR, never committed), a package signed with it (the prehashed
# form, with the trusted comment "file:NAME version:VERSION"), and the manifest. Prints the
# public key as 152 characters of base64 (the whole two-line key file) on stdout, for the
# build to embed.
#   backend/scripts/siapkan-pembaruan.sh DIR [VERSION] [PACKAGE]
# PACKAGE is the file to publish, such as the program built one version up
# (build/uji/tendara-versi-uji); without it a small sample script is published.
# DIR/rusak/ gets a tampered copy of the channel for tests: the same manifest and signature
# with one byte of the package flipped. Serve it with its own backend (--pembaruan DIR/rusak);
# it holds no key.
# The manifest's package address starts with {{ASAL}}, which the backend replaces
# with its own origin when it serves the manifest.
set -euo pipefail

DIR="${1:?usage: siapkan-pembaruan.sh DIR [VERSION] [PACKAGE]}"
VERSI="${2:-${TENDARA_VERSI_PEMBARUAN:-0.6.2}}"
SUMBER="${3:-}"
command -v minisign >/dev/null || { echo "siapkan-pembaruan: minisign is not installed (apt-get install minisign)" >&2; exit 1; }
[[ "$VERSI" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "siapkan-pembaruan: version must look like 1.2.3" >&2; exit 1; }
[[ -z "$SUMBER" || -f "$SUMBER" ]] || { echo "siapkan-pembaruan: no package file at $SUMBER" >&2; exit 1; }

mkdir -p "$DIR"
chmod 700 "$DIR"
KUNCI="$DIR/minisign.key"
PUBLIK="$DIR/minisign.pub"
if [[ ! -s "$KUNCI" || ! -s "$PUBLIK" ]]; then
  rm -f "$KUNCI" "$PUBLIK"
  # No password: the key only signs the local sample channel.
  minisign -G -W -p "$PUBLIK" -s "$KUNCI" >/dev/null
  chmod 600 "$KUNCI"
fi

PAKET="tendara_${VERSI}_amd64.AppImage"
if [[ -n "$SUMBER" ]]; then
  cp "$SUMBER" "$DIR/$PAKET"
else
  cat > "$DIR/$PAKET" <<PAKET
#!/bin/sh
# Sample update package of the reference backend.
echo "Tendara $VERSI"
PAKET
fi
chmod 755 "$DIR/$PAKET"
rm -f "$DIR/$PAKET.minisig"
minisign -S -s "$KUNCI" -m "$DIR/$PAKET" -x "$DIR/$PAKET.minisig" -t "file:$PAKET version:$VERSI" >/dev/null

TANGGAL="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
TANDA="$(base64 -w0 "$DIR/$PAKET.minisig")"
tulis_manifes() {  # tulis_manifes FILE
  cat > "$1" <<JSON
{
  "version": "$VERSI",
  "notes": "Versi contoh dari backend rujukan.\nPerbaikan kecil dan peningkatan keandalan.",
  "pub_date": "$TANGGAL",
  "platforms": {
    "linux-x86_64": {
      "url": "{{ASAL}}/vormel/tendara/releases/download/latest/$PAKET",
      "signature": "$TANDA"
    }
  }
}
JSON
}
tulis_manifes "$DIR/tendara-linux-amd64-AppImage.json"

# The tampered copy: the bit 0 of the middle byte flipped, the signature left as it was.
RUSAK="$DIR/rusak"
rm -rf "$RUSAK"
mkdir -p "$RUSAK"
cp "$DIR/$PAKET" "$RUSAK/$PAKET"
POSISI=$(( $(stat -c %s "$RUSAK/$PAKET") / 2 ))
BAIT=$(od -An -tu1 -j "$POSISI" -N1 "$RUSAK/$PAKET" | tr -d ' ')
printf "$(printf '\\%03o' $(( BAIT ^ 1 )))" | dd of="$RUSAK/$PAKET" bs=1 seek="$POSISI" conv=notrunc status=none
cp "$DIR/$PAKET.minisig" "$RUSAK/$PAKET.minisig"
tulis_manifes "$RUSAK/tendara-linux-amd64-AppImage.json"

base64 -w0 "$PUBLIK"
echo

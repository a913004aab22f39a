#!/usr/bin/env bash
# Sets up the update channel that the reference backend serves with --pembaruan DIR:
# a Minisign key pair (kept in DIR, never committed), a small sample package signed
# with it, and the manifest. Prints the public key as 152 characters of base64
# (the whole two-line key file) on stdout, for the build to embed.
#   backend/scripts/siapkan-pembaruan.sh DIR [VERSION]
# The manifest's package address starts with {{ASAL}}, which the backend replaces
# with its own origin when it serves the manifest.
set -euo pipefail

DIR="${1:?usage: siapkan-pembaruan.sh DIR [VERSION]}"
VERSI="${2:-${TENDARA_VERSI_PEMBARUAN:-0.6.2}}"
command -v minisign >/dev/null || { echo "siapkan-pembaruan: minisign is not installed (apt-get install minisign)" >&2; exit 1; }
[[ "$VERSI" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "siapkan-pembaruan: version must look like 1.2.3" >&2; exit 1; }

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
cat > "$DIR/$PAKET" <<PAKET
#!/bin/sh
# Sample update package of the reference backend.
echo "Tendara $VERSI"
PAKET
chmod 755 "$DIR/$PAKET"
rm -f "$DIR/$PAKET.minisig"
minisign -S -s "$KUNCI" -m "$DIR/$PAKET" -x "$DIR/$PAKET.minisig" -t "file:$PAKET version:$VERSI" >/dev/null

TANGGAL="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
TANDA="$(base64 -w0 "$DIR/$PAKET.minisig")"
cat > "$DIR/tendara-linux-amd64-AppImage.json" <<JSON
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

base64 -w0 "$PUBLIK"
echo

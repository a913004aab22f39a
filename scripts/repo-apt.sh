#!/usr/bin/env bash
# Writes the signed apt repository the update host serves under /apt, from .deb files:
#   bash scripts/repo-apt.sh --kunci-apt KEYFILE --keluar DIR DEB...
#   bash scripts/repo-apt.sh --kunci-apt KEYFILE --hanya-keyring FILE   (the public keyring only)
# KEYFILE holds the maintainer's OpenPGP secret key (gpg --export-secret-keys, one key), read
# from that path only. Each DEB joins DIR/pool/main/t/tendara/ (what is already there stays, so
# older versions remain installable); DIR/dists/stable/ gets Packages, Release, InRelease and
# Release.gpg for amd64, and DIR/tendara.gpg the public keyring the .deb installs. With
# SOURCE_DATE_EPOCH set, the Release date and the signatures carry that time, so the same
# files and key give the same bytes.
set -euo pipefail
KUNCI="" KELUAR="" KEYRING="" DEBS=()
while (($#)); do
  case "$1" in
    --kunci-apt) KUNCI="${2:?}"; shift 2 ;;
    --keluar) KELUAR="${2:?}"; shift 2 ;;
    --hanya-keyring) KEYRING="${2:?}"; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "repo-apt: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) DEBS+=("$1"); shift ;;
  esac
done
[[ -n "$KUNCI" && ( -n "$KELUAR" || -n "$KEYRING" ) ]] || { echo "repo-apt: --kunci-apt and --keluar are required (see --help)" >&2; exit 2; }
[[ -f "$KUNCI" ]] || { echo "repo-apt: no OpenPGP secret key at $KUNCI" >&2; exit 1; }
for p in gpg gpgconf apt-ftparchive dpkg-deb; do
  command -v "$p" >/dev/null || { echo "repo-apt: $p is missing (apt-get install gnupg apt-utils dpkg)" >&2; exit 1; }
done
for d in "${DEBS[@]}"; do
  [[ -f "$d" && "$(dpkg-deb -f "$d" Package 2>/dev/null)" == tendara ]] || { echo "repo-apt: $d is not a tendara package" >&2; exit 1; }
done

# The key lives in a keyring of this run only, gone (with its agent) when the script ends.
GNUPGHOME="$(mktemp -d "${TMPDIR:-/tmp}/tendara-gpg-XXXXXX")"
export GNUPGHOME
trap 'gpgconf --kill gpg-agent >/dev/null 2>&1 || true; rm -rf "$GNUPGHOME"' EXIT
gpg --batch --quiet --import "$KUNCI" 2>"$GNUPGHOME/impor.log" || { cat "$GNUPGHOME/impor.log" >&2; exit 1; }
mapfile -t SIDIK < <(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "sec" { s = 1 } $1 == "fpr" && s { print $10; s = 0 }')
((${#SIDIK[@]} == 1)) || { echo "repo-apt: $KUNCI must hold exactly one OpenPGP secret key (found ${#SIDIK[@]})" >&2; exit 1; }
if [[ -n "$KEYRING" ]]; then gpg --batch --export "${SIDIK[0]}" > "$KEYRING"; exit 0; fi

mkdir -p "$KELUAR/pool/main/t/tendara" "$KELUAR/dists/stable/main/binary-amd64"
KELUAR="$(cd "$KELUAR" && pwd)"
for d in "${DEBS[@]}"; do install -m 0644 "$d" "$KELUAR/pool/main/t/tendara/"; done
gpg --batch --export "${SIDIK[0]}" > "$KELUAR/tendara.gpg"

# Signatures dated SOURCE_DATE_EPOCH, or the key's creation if that is later (gpg signs with no
# key from its future).
WAKTU=()
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
  DIBUAT="$(gpg --batch --with-colons --list-secret-keys "${SIDIK[0]}" | awk -F: '$1 == "sec" { print $6; exit }')"
  WAKTU=(--faked-system-time "$((SOURCE_DATE_EPOCH > DIBUAT ? SOURCE_DATE_EPOCH : DIBUAT))!")
fi
cd "$KELUAR"
BINER=dists/stable/main/binary-amd64
LC_ALL=C apt-ftparchive packages pool > "$BINER/Packages"
gzip -9n < "$BINER/Packages" > "$BINER/Packages.gz"
rm -f dists/stable/Release dists/stable/InRelease dists/stable/Release.gpg
apt-ftparchive \
  -o APT::FTPArchive::Release::Origin=VORMEL -o APT::FTPArchive::Release::Label=Tendara \
  -o APT::FTPArchive::Release::Suite=stable -o APT::FTPArchive::Release::Codename=stable \
  -o APT::FTPArchive::Release::Architectures=amd64 -o APT::FTPArchive::Release::Components=main \
  -o APT::FTPArchive::Release::Description="Tendara" \
  release dists/stable > "$GNUPGHOME/Release"
# apt-ftparchive dates the Release now; with SOURCE_DATE_EPOCH set, that time instead.
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
  sed -i "s/^Date: .*/Date: $(LC_ALL=C date -u -d "@$SOURCE_DATE_EPOCH" '+%a, %d %b %Y %H:%M:%S +0000')/" "$GNUPGHOME/Release"
fi
mv "$GNUPGHOME/Release" dists/stable/Release
tanda() {  # tanda OUT OPTION...: signs the Release; gpg's words shown only when it fails
  local keluar="$1"; shift
  gpg --batch --quiet "${WAKTU[@]}" --local-user "${SIDIK[0]}" --digest-algo SHA512 \
    "$@" -o "$keluar" dists/stable/Release 2>"$GNUPGHOME/tanda.log" || { cat "$GNUPGHOME/tanda.log" >&2; exit 1; }
}
tanda dists/stable/InRelease --clearsign
tanda dists/stable/Release.gpg --armor --detach-sign
# What was signed must verify with the keyring published beside it.
gpgv --keyring "$KELUAR/tendara.gpg" dists/stable/InRelease 2>/dev/null ||
  { echo "repo-apt: the InRelease signature does not verify with tendara.gpg" >&2; exit 1; }

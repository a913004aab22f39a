#!/usr/bin/env bash
# Builds a release for one deployment and lays out what its update host serves:
#   bash scripts/rilis.sh --nilai FILE --kunci KEYFILE [--kunci-publik PUBFILE] --kunci-apt GPGKEY
#                         [--catatan NOTES] --keluar DIR [--bangun SCRATCH]
# FILE holds the deployment values (NAME=value lines; see packaging/nilai-contoh.env; a real
# one is never committed). KEYFILE is the channel's Minisign secret key, read from that path
# only; its public key is PUBFILE, or KEYFILE's sibling with the .pub ending, and is built in.
# GPGKEY is the maintainer's OpenPGP secret key (gpg --export-secret-keys, one key), read from
# that path only: it signs the apt repository, and its public part goes into the .deb.
# DIR gets, mirrored from the update host's root:
#   vormel/tendara/releases/download/latest/tendara-linux-amd64-AppImage.json   the manifest
#   vormel/tendara/releases/download/v<version>/tendara_<version>_amd64.deb     the .deb
#   vormel/tendara/releases/download/v<version>/tendara-<version>-linux-x86_64  the update package
#   ...and its .minisig (prehashed, trusted comment "file:NAME version:VERSION")
#   vormel/tendara/releases/download/v<version>/tendara-<version>-linux-x86_64.tar.gz
#       the user-local install: program, desktop entry, icons, metainfo and pasang.sh
#   apt/   the signed apt repository the .deb's source entry names (scripts/repo-apt.sh); the
#       packages of earlier releases into the same DIR stay in its pool
# The build (page and program) happens in SCRATCH (default $TMPDIR/tendara-rilis), outside the
# tree. Reproducible: the time is the last commit's, paths are mapped away, the package's files
# are sorted and owned by root, so the same commit, values and key give the same bytes.
set -euo pipefail

NILAI="" KUNCI="" PUBLIK="" KUNCI_APT="" CATATAN="" KELUAR="" BANGUN="${TMPDIR:-/tmp}/tendara-rilis"
while (($#)); do
  case "$1" in
    --nilai) NILAI="${2:?}"; shift 2 ;;
    --kunci) KUNCI="${2:?}"; shift 2 ;;
    --kunci-publik) PUBLIK="${2:?}"; shift 2 ;;
    --kunci-apt) KUNCI_APT="${2:?}"; shift 2 ;;
    --catatan) CATATAN="${2?}"; shift 2 ;;
    --keluar) KELUAR="${2:?}"; shift 2 ;;
    --bangun) BANGUN="${2:?}"; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "rilis: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[[ -n "$NILAI" && -n "$KUNCI" && -n "$KUNCI_APT" && -n "$KELUAR" ]] || { echo "rilis: --nilai, --kunci, --kunci-apt and --keluar are required (see --help)" >&2; exit 2; }
# Paths as the caller meant them: lib.sh moves to the repository.
NILAI="$(realpath -m -- "$NILAI")" KUNCI="$(realpath -m -- "$KUNCI")" KELUAR="$(realpath -m -- "$KELUAR")"
KUNCI_APT="$(realpath -m -- "$KUNCI_APT")"
BANGUN="$(realpath -m -- "$BANGUN")"
[[ -z "$PUBLIK" ]] || PUBLIK="$(realpath -m -- "$PUBLIK")"
source "$(dirname "$0")/lib.sh"
[[ -f "$NILAI" ]] || { echo "rilis: no values file at $NILAI" >&2; exit 1; }
[[ -f "$KUNCI" ]] || { echo "rilis: no secret key at $KUNCI" >&2; exit 1; }
[[ -f "$KUNCI_APT" ]] || { echo "rilis: no OpenPGP secret key at $KUNCI_APT" >&2; exit 1; }
if [[ -z "$PUBLIK" ]]; then
  for calon in "${KUNCI%.key}.pub" "$KUNCI.pub"; do [[ -f "$calon" ]] && { PUBLIK="$calon"; break; }; done
fi
[[ -n "$PUBLIK" && -f "$PUBLIK" ]] || { echo "rilis: no public key beside $KUNCI (give --kunci-publik)" >&2; exit 1; }
command -v minisign >/dev/null || { echo "rilis: minisign is not installed" >&2; exit 1; }

# The values file is read as data, never run: only the known names, each value taken as it stands.
declare -A NILAI_BANGUN=()
IZIN=" TENDARA_ASAL_BACKEND TENDARA_HOST_MEDIA TENDARA_HOST_PEMBARUAN TENDARA_HOST_MASUK_WEB TENDARA_SITUS_WEB TENDARA_HALAMAN_PRODUK TENDARA_SUREL_DUKUNGAN TENDARA_DOMAIN_PRODUKSI "
nomor=0
while IFS= read -r baris || [[ -n "$baris" ]]; do
  nomor=$((nomor + 1))
  baris="${baris%$'\r'}"
  [[ "$baris" =~ ^[[:space:]]*(#|$) ]] && continue
  [[ "$baris" =~ ^([A-Z_]+)=(.*)$ ]] || { echo "rilis: $NILAI:$nomor: expected NAME=value" >&2; exit 1; }
  nama="${BASH_REMATCH[1]}" nilai="${BASH_REMATCH[2]}"
  [[ "$IZIN" == *" $nama "* ]] || { echo "rilis: $NILAI:$nomor: unknown name $nama" >&2; exit 1; }
  if [[ "$nilai" =~ ^\"(.*)\"$ || "$nilai" =~ ^\'(.*)\'$ ]]; then nilai="${BASH_REMATCH[1]}"; fi
  NILAI_BANGUN[$nama]="$nilai"
done < "$NILAI"
[[ -n "${NILAI_BANGUN[TENDARA_HOST_PEMBARUAN]:-}" ]] || { echo "rilis: $NILAI does not name TENDARA_HOST_PEMBARUAN" >&2; exit 1; }
HOST="${NILAI_BANGUN[TENDARA_HOST_PEMBARUAN]%/}"

KUNCI_PUBLIK="$(base64 -w0 "$PUBLIK")"
# Checked by its lines, not its length: minisign writes the key id without leading zeros.
POLA_KOMENTAR='^untrusted comment: minisign public key [0-9A-F]{1,16}$'
[[ "$(sed -n 1p "$PUBLIK")" =~ $POLA_KOMENTAR && "$(sed -n 2p "$PUBLIK" | base64 -d 2>/dev/null | wc -c)" -eq 42 ]] ||
  { echo "rilis: $PUBLIK is not a Minisign public key file" >&2; exit 1; }

# Everything dated by the last commit, unless the caller fixed the time.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$AKAR" log -1 --format=%ct)}"
export TZ=UTC LC_ALL=C.UTF-8
umask 022

pasang_apt
pasang_npm

catat "building the page into $BANGUN/halaman"
# The scratch folder is emptied first: only one this script made (it leaves a mark there).
if [[ -e "$BANGUN" ]]; then
  [[ -f "$BANGUN/.tendara-rilis" ]] || { echo "rilis: $BANGUN exists and is not a scratch folder of this script; choose another with --bangun" >&2; exit 1; }
  rm -rf "$BANGUN"
fi
mkdir -p "$BANGUN"
touch "$BANGUN/.tendara-rilis"
# Into the scratch folder only, so a build of page/dist running beside this one is no conflict.
npm run build -w page -- --outDir "$BANGUN/halaman" --emptyOutDir --bypass-lock >/dev/null 2>"$BANGUN/halaman.log" ||
  { cat "$BANGUN/halaman.log" >&2; exit 1; }

catat "building the program in $BANGUN/program"
ARG_CMAKE=()
for nama in "${!NILAI_BANGUN[@]}"; do ARG_CMAKE+=("-D$nama=${NILAI_BANGUN[$nama]}"); done
# The paths of this checkout and this scratch folder stay out of the program.
PETA="-ffile-prefix-map=$AKAR=. -ffile-prefix-map=$BANGUN=rilis"
cmake -S "$AKAR" -B "$BANGUN/program" -DCMAKE_BUILD_TYPE=Release -DTENDARA_OTOMASI=OFF -DTENDARA_UJI=OFF \
  -DTENDARA_HALAMAN_DIST="$BANGUN/halaman" -DTENDARA_KUNCI_PEMBARUAN="$KUNCI_PUBLIK" \
  -DCMAKE_CXX_FLAGS="$PETA" -DCMAKE_INSTALL_PREFIX=/usr "${ARG_CMAKE[@]}" >/dev/null
cmake --build "$BANGUN/program" -j2 >/dev/null
VERSI="$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BANGUN/program/CMakeCache.txt")"

catat "packing release $VERSI"
mkdir -p "$KELUAR"
KELUAR="$(cd "$KELUAR" && pwd)"
UNDUH="$KELUAR/vormel/tendara/releases/download"
RILIS="$UNDUH/v$VERSI"
rm -rf "$RILIS" "$UNDUH/latest"
mkdir -p "$RILIS" "$UNDUH/latest"
bash "$AKAR/scripts/repo-apt.sh" --kunci-apt "$KUNCI_APT" --hanya-keyring "$BANGUN/tendara.gpg"
DEB="$(bash "$AKAR/scripts/paket-deb.sh" "$BANGUN/program" "$RILIS" "$BANGUN/tendara.gpg")"
bash "$AKAR/scripts/repo-apt.sh" --kunci-apt "$KUNCI_APT" --keluar "$KELUAR/apt" "$DEB"

# The update package is the program file itself, the same stripped one the .deb carries.
PAKET="tendara-$VERSI-linux-x86_64"
install -m 0755 "$BANGUN/program/paket-deb/debian/tendara/usr/bin/tendara" "$RILIS/$PAKET"
minisign -S -s "$KUNCI" -m "$RILIS/$PAKET" -x "$RILIS/$PAKET.minisig" -t "file:$PAKET version:$VERSI" >/dev/null
# The public key that went into the program must verify what was signed.
minisign -V -q -p "$PUBLIK" -m "$RILIS/$PAKET" -x "$RILIS/$PAKET.minisig" >/dev/null ||
  { echo "rilis: $PUBLIK does not verify the signature made with $KUNCI" >&2; exit 1; }

# The user-local install without a source tree: the installed layout of the .deb's program and
# desktop files, with the install script beside it.
PASANG="$BANGUN/tar/tendara-$VERSI"
STAGING="$BANGUN/program/paket-deb/debian/tendara/usr"
mkdir -p "$PASANG/share"
install -D -m 0755 "$STAGING/bin/tendara" "$PASANG/bin/tendara"
cp -R "$STAGING/share/applications" "$STAGING/share/icons" "$STAGING/share/metainfo" "$PASANG/share/"
install -m 0755 "$AKAR/scripts/pasang-lokal.sh" "$PASANG/pasang.sh"
tar -C "$BANGUN/tar" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
  --format=gnu -c "tendara-$VERSI" | gzip -9n > "$RILIS/$PAKET.tar.gz"

TANGGAL="$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ)"
# JSON written by a JSON writer: the notes are free text.
node -e '
  const [versi, catatan, tanggal, url, tanda] = process.argv.slice(1);
  const m = { version: versi, notes: catatan, pub_date: tanggal,
              platforms: { "linux-x86_64": { url, signature: tanda } } };
  process.stdout.write(JSON.stringify(m, null, 2) + "\n");
' "$VERSI" "$CATATAN" "$TANGGAL" "$HOST/vormel/tendara/releases/download/v$VERSI/$PAKET" \
  "$(base64 -w0 "$RILIS/$PAKET.minisig")" > "$UNDUH/latest/tendara-linux-amd64-AppImage.json"
find "$KELUAR/vormel" "$KELUAR/apt" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

catat "release $VERSI in $KELUAR"
(cd "$KELUAR" && find vormel apt -type f | LC_ALL=C sort | xargs -d '\n' sha256sum)

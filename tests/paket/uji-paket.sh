#!/usr/bin/env bash
# Packaging checks on a built tree (default build/uji):
#  - the installed layout under a scratch DESTDIR, for two prefixes, with the desktop entry and
#    the AppStream metadata passing their validators and every icon the size its folder says;
#  - the Debian package: fields, Depends from the libraries the program links, contents owned
#    by root, and apt on this Debian accepting it;
#  - the user-local install in a desktop session of its own (tautan-desktop.test.ts; DISPLAY
#    needed, as scripts/uji.sh gives);
#  - one release by scripts/rilis.sh with a throwaway key: the manifest, its signature checked
#    by minisign, the key built in. TENDARA_UJI_RILIS=0 leaves it out (it builds for minutes).
# Two release builds compared byte for byte: tests/paket/uji-rilis-ulang.sh (opt-in, slower).
#   bash tests/paket/uji-paket.sh [BUILD_DIR]
set -uo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$AKAR"
BANGUN="$(realpath "${1:-build/uji}")"
ID=com.vormel.tendara
UKURAN=(16 32 48 64 128 256)
SEM="$(mktemp -d "${TMPDIR:-/tmp}/tendara-uji-paket-XXXXXX")"
trap 'rm -rf "$SEM"' EXIT

LULUS=0 GAGAL=0
periksa() {  # periksa NAME COMMAND...: one check, its output shown only when it fails
  local nama="$1"; shift
  if "$@" >"$SEM/keluaran" 2>&1; then
    LULUS=$((LULUS + 1)); echo "ok - $nama"
  else
    GAGAL=$((GAGAL + 1)); echo "not ok - $nama"; sed 's/^/    /' "$SEM/keluaran" | tail -n 30
  fi
}
cache() { sed -n "s/^$1:[A-Z]*=//p" "$BANGUN/CMakeCache.txt"; }
[[ -x "$BANGUN/tendara" ]] || { echo "uji-paket: no program in $BANGUN" >&2; exit 1; }
VERSI="$(cache CMAKE_PROJECT_VERSION)"

# Width and height from a PNG's header.
ukuran_png() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }

daftar_harapan() {  # the files an install under PREFIX must hold, sorted
  local p="$1"
  {
    echo "$p/bin/tendara"
    echo "$p/share/applications/$ID.desktop"
    echo "$p/share/metainfo/$ID.metainfo.xml"
    for s in "${UKURAN[@]}"; do echo "$p/share/icons/hicolor/${s}x${s}/apps/$ID.png"; done
    echo "$p/share/icons/hicolor/scalable/apps/$ID.svg"
  } | LC_ALL=C sort
}

# --- installed layout ---------------------------------------------------------------------
for PREFIX in /usr /opt/tendara; do
  D="$SEM/destdir${PREFIX//\//-}"
  periksa "install into DESTDIR with prefix $PREFIX" env DESTDIR="$D" cmake --install "$BANGUN" --prefix "$PREFIX"
  periksa "exactly the expected files under DESTDIR$PREFIX" \
    diff <(daftar_harapan "$PREFIX") <(cd "$D" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)
done
U="$SEM/destdir-usr/usr"
periksa "the desktop entry passes desktop-file-validate" desktop-file-validate "$U/share/applications/$ID.desktop"
periksa "the metainfo passes appstreamcli validate --no-net" appstreamcli validate --no-net "$U/share/metainfo/$ID.metainfo.xml"
periksa "the metainfo names this build's product page" \
  grep -qF "<url type=\"homepage\">$(cache TENDARA_ALAMAT_HALAMAN_PRODUK)</url>" "$U/share/metainfo/$ID.metainfo.xml"
periksa "the entry claims tendara: addresses and passes them on" \
  grep -qx -e 'MimeType=x-scheme-handler/tendara;' "$U/share/applications/$ID.desktop"
periksa "the entry's Exec takes the address (%u)" grep -qx 'Exec=tendara %u' "$U/share/applications/$ID.desktop"
ikon_sesuai() {
  local nama s
  nama="$(sed -n 's/^Icon=//p' "$U/share/applications/$ID.desktop")"
  for s in "${UKURAN[@]}"; do
    [[ "$(ukuran_png "$U/share/icons/hicolor/${s}x${s}/apps/$nama.png")" == "${s}x${s}" ]] || { echo "${s}x${s}: wrong size or missing"; return 1; }
  done
  grep -q '<svg' "$U/share/icons/hicolor/scalable/apps/$nama.svg"
}
periksa "the entry's Icon names icons of every hicolor size, each as large as its folder" ikon_sesuai
periksa "the committed icons are what packaging/ikon/buat-ikon.sh makes from the logo" bash -c '
  bash packaging/ikon/buat-ikon.sh "$1/ikon" || exit 1
  for f in hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/com.vormel.tendara.png com.vormel.tendara.svg; do
    cmp "packaging/ikon/$f" "$1/ikon/$f" || exit 1
  done' _ "$SEM"

# --- Debian package -----------------------------------------------------------------------
DEB=""
buat_deb() { DEB="$(bash scripts/paket-deb.sh "$BANGUN" "$SEM/deb")" && [[ "$DEB" == */tendara_${VERSI}_amd64.deb ]]; }
periksa "scripts/paket-deb.sh makes tendara_${VERSI}_amd64.deb" buat_deb
DEB="$SEM/deb/tendara_${VERSI}_amd64.deb"
medan() { dpkg-deb -f "$DEB" "$1"; }
periksa "control fields: name, version, architecture" \
  test "$(medan Package) $(medan Version) $(medan Architecture)" = "tendara $VERSI amd64"
depends_lengkap() {
  local d; d="$(medan Depends)"; echo "Depends: $d"
  # The runtime packages of the libraries the program links; dpkg-shlibdeps must have found each.
  for p in libc6 libstdc++6 libgtk-3-0 libwebkit2gtk-4.1-0 libjavascriptcoregtk-4.1-0 libsoup-3.0-0 \
           libglib2.0-0 libcurl4 libbrotli1 libsecret-1-0 libudev1 libsodium23; do
    [[ ",$d," =~ [,\ ]"$p"(\ \([^\)]*\))?, ]] || { echo "missing: $p"; return 1; }
  done
}
periksa "Depends lists the runtime libraries (dpkg-shlibdeps)" depends_lengkap
isi_deb() {
  dpkg-deb -c "$DEB" > "$SEM/isi"
  # Every entry root:root; the program executable; the same files as the install plus the copyright.
  awk '$2 != "root/root" { print "not root-owned: " $0; bad=1 } END { exit bad }' "$SEM/isi" || return 1
  grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/tendara$' "$SEM/isi" || { echo "program not 0755"; return 1; }
  diff <( { daftar_harapan /usr; echo /usr/share/doc/tendara/copyright; } | LC_ALL=C sort) \
       <(awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $6 }' "$SEM/isi" | LC_ALL=C sort)
}
periksa "contents: the installed files and the copyright, all owned by root" isi_deb
skrip_pemelihara() {
  dpkg-deb -e "$DEB" "$SEM/kontrol" || return 1
  for s in postinst postrm; do
    [[ -x "$SEM/kontrol/$s" ]] && sh -n "$SEM/kontrol/$s" || { echo "$s missing or broken"; return 1; }
  done
  grep -q update-desktop-database "$SEM/kontrol/postinst" && grep -q gtk-update-icon-cache "$SEM/kontrol/postinst"
}
periksa "postinst and postrm are there, executable, and refresh the menus and icon caches" skrip_pemelihara
periksa "the packaged program is stripped" bash -c 'dpkg-deb -x "$1" "$2/x" && ! file "$2/x/usr/bin/tendara" | grep -q "not stripped"' _ "$DEB" "$SEM"
# apt resolves the package's Depends against this Debian (simulated: nothing is installed).
periksa "apt on this Debian would install it" bash -c 'apt-get install -s "$1" 2>&1 | grep -q "^Inst tendara "' _ "$DEB"

# --- user-local install and the tendara: handler ------------------------------------------
if [[ -n "${DISPLAY:-}" ]]; then
  periksa "user-local install, the tendara: handler and a desktop-opened address (node test)" \
    env TENDARA_BIN="$BANGUN/tendara" node --import tsx --test tests/paket/tautan-desktop.test.ts
else
  echo "not ok - user-local install: DISPLAY is not set (run under scripts/uji.sh)"; GAGAL=$((GAGAL + 1))
fi

# --- release ------------------------------------------------------------------------------
if [[ "${TENDARA_UJI_RILIS:-1}" != 0 ]]; then
  mkdir -p "$SEM/kunci"
  minisign -G -W -p "$SEM/kunci/saluran.pub" -s "$SEM/kunci/saluran.key" >/dev/null
  periksa "scripts/rilis.sh builds a release with the example values" \
    bash scripts/rilis.sh --nilai packaging/nilai-contoh.env --kunci "$SEM/kunci/saluran.key" \
      --catatan $'Perbaikan cetak struk.\nLebih cepat.' --keluar "$SEM/rilis" --bangun "$SEM/bangun-rilis"
  UNDUH="$SEM/rilis/vormel/tendara/releases/download"
  MANIFES="$UNDUH/latest/tendara-linux-amd64-AppImage.json"
  PAKET="tendara-$VERSI-linux-x86_64"
  manifes_sah() {
    node -e '
      const [f, versi, url, waktu] = process.argv.slice(1);
      const m = JSON.parse(require("fs").readFileSync(f, "utf8"));
      const p = m.platforms["linux-x86_64"];
      const salah = [];
      if (m.version !== versi) salah.push("version " + m.version);
      if (m.notes !== "Perbaikan cetak struk.\nLebih cepat.") salah.push("notes " + JSON.stringify(m.notes));
      if (m.pub_date !== waktu) salah.push("pub_date " + m.pub_date + " (want " + waktu + ")");
      if (p.url !== url) salah.push("url " + p.url);
      if (typeof p.signature !== "string" || !p.signature) salah.push("signature");
      if (salah.length) { console.error(salah.join("\n")); process.exit(1); }
    ' "$MANIFES" "$VERSI" "http://127.0.0.1:8547/vormel/tendara/releases/download/v$VERSI/$PAKET" \
      "$(date -u -d "@$(git log -1 --format=%ct)" +%Y-%m-%dT%H:%M:%SZ)"
  }
  periksa "the manifest: version, notes, pub_date of the last commit, url on the update host" manifes_sah
  tanda_manifes() {  # the manifest's signature verifies the published package with the channel's key
    node -e 'process.stdout.write(JSON.parse(require("fs").readFileSync(process.argv[1],"utf8")).platforms["linux-x86_64"].signature)' "$MANIFES" \
      | base64 -d > "$SEM/manifes.minisig" || return 1
    minisign -V -p "$SEM/kunci/saluran.pub" -m "$UNDUH/v$VERSI/$PAKET" -x "$SEM/manifes.minisig" | tee "$SEM/verifikasi"
    grep -qx "Trusted comment: file:$PAKET version:$VERSI" "$SEM/verifikasi" && head -c 2 <(sed -n 2p "$SEM/manifes.minisig" | base64 -d) | grep -q '^ED$'
  }
  periksa "minisign -V verifies the manifest's signature (prehashed, file:NAME version:X)" tanda_manifes
  tanda_menolak() {  # ...and refuses the package with one byte changed
    cp "$UNDUH/v$VERSI/$PAKET" "$SEM/rusak"
    printf '\x00' | dd of="$SEM/rusak" bs=1 seek=4096 conv=notrunc status=none
    ! minisign -V -q -p "$SEM/kunci/saluran.pub" -m "$SEM/rusak" -x "$SEM/manifes.minisig"
  }
  periksa "the same signature refuses a package with one byte changed" tanda_menolak
  # The compiler may build the key text from immediates, so it is looked for where the build wrote it.
  periksa "the release was built with the channel's public key (the key file's .pub sibling)" grep -qxF \
    "#define TENDARA_KUNCI_PEMBARUAN \"$(base64 -w0 "$SEM/kunci/saluran.pub")\"" "$SEM/bangun-rilis/program/generated/konfigurasi_bangun.h"
  periksa "the release program is no automation build" bash -c '! grep -q TENDARA_OTOMASI_SIMPAN_KE "$1"' _ "$UNDUH/v$VERSI/$PAKET"
  periksa "the release's .deb carries the same program" bash -c 'dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/bin/tendara | cmp - "$2"' _ \
    "$UNDUH/v$VERSI/tendara_${VERSI}_amd64.deb" "$UNDUH/v$VERSI/$PAKET"
  periksa "nothing of the secret key is in the release" bash -c '! grep -rqF "$(sed -n 2p "$1")" "$2"' _ "$SEM/kunci/saluran.key" "$SEM/rilis"
fi

echo
echo "packaging: $LULUS passed, $GAGAL failed"
((GAGAL == 0))

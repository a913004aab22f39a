#!/usr/bin/env bash
# Packaging checks on a built tree (default build/uji):
#  - the installed layout under a scratch DESTDIR, for two prefixes, with the desktop entry and
#    the AppStream metadata passing their validators and every icon the size its folder says;
#  - the Debian package: fields, Depends from the libraries the program links, contents owned
#    by root, and apt on this Debian accepting it;
#  - the user-local install in a desktop session of its own (tautan-desktop.test.ts; DISPLAY
#    needed, as scripts/uji.sh gives);
#  - the apt repository (scripts/repo-apt.sh) served on loopback to a scratch apt whose only
#    source and keyring are the ones the .deb installs: it sees the new version;
#  - one release by scripts/rilis.sh with throwaway keys: the manifest, its signature checked
#    by minisign, the key built in, the apt repository, lintian, and the tarball's user-local
#    install in a scratch HOME. TENDARA_UJI_RILIS=0 leaves it out (it builds for minutes).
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
  diff <( { daftar_harapan /usr; echo /usr/share/doc/tendara/copyright; echo /usr/share/doc/tendara/changelog.Debian.gz
           echo /usr/share/man/man1/tendara.1.gz; echo /usr/share/lintian/overrides/tendara; } | LC_ALL=C sort) \
       <(awk '$1 ~ /^-/ { sub(/^\./, "", $6); print $6 }' "$SEM/isi" | LC_ALL=C sort)
}
periksa "contents: the installed files, the copyright, the release notes, the manual page and lintian's overrides, all owned by root" isi_deb
catatan_rilis() {  # the release notes, as Debian keeps them, and the metainfo's releases made from them
  dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/share/doc/tendara/changelog.Debian.gz | gunzip | cmp - packaging/debian/changelog || return 1
  [[ "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$U/share/metainfo/$ID.metainfo.xml" | head -n1)" == "$VERSI" ]] || { echo "newest AppStream release is not $VERSI"; return 1; }
  grep -qF "<li>$(dpkg-parsechangelog -l packaging/debian/changelog -S Changes | sed -n 's/^ *\* //p' | head -n1)" "$U/share/metainfo/$ID.metainfo.xml"
}
periksa "changelog.Debian.gz is packaging/debian/changelog, and the metainfo's newest release is $VERSI with its notes" catatan_rilis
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

# --- apt repository and the package's source entry ----------------------------------------
# A throwaway maintainer key; its agent is stopped at the end of the run.
export GNUPGHOME="$SEM/gpg"
mkdir -m 0700 "$GNUPGHOME"
trap 'gpgconf --kill gpg-agent >/dev/null 2>&1; kill ${PELAYAN:-} 2>/dev/null; rm -rf "$SEM"' EXIT
periksa "throwaway OpenPGP keys for the repository" bash -c 'buat() { gpg --batch --quiet --passphrase "" --quick-gen-key "$1 <$1@tendara.invalid>" ed25519 sign never && gpg --batch --armor --export-secret-keys "$1@tendara.invalid" > "$2/$1.key"; }; buat pemelihara "$1" && buat lain "$1"' _ "$SEM"
periksa "scripts/repo-apt.sh gives the public keyring" \
  bash scripts/repo-apt.sh --kunci-apt "$SEM/pemelihara.key" --hanya-keyring "$SEM/tendara.gpg"
DEB_APT="$SEM/deb-apt/tendara_${VERSI}_amd64.deb"
periksa "scripts/paket-deb.sh with the keyring" bash scripts/paket-deb.sh "$BANGUN" "$SEM/deb-apt" "$SEM/tendara.gpg"
HOST_PEMBARUAN="$(cache TENDARA_HOST_PEMBARUAN)"
HOST_PEMBARUAN="${HOST_PEMBARUAN%/}"
entri_apt() {
  rm -rf "$SEM/x-apt" && dpkg-deb -x "$DEB_APT" "$SEM/x-apt" || return 1
  printf '%s\n' "Types: deb" "URIs: $HOST_PEMBARUAN/apt" "Suites: stable" "Components: main" "Architectures: amd64" \
    "Signed-By: /usr/share/keyrings/tendara.gpg" | diff - "$SEM/x-apt/etc/apt/sources.list.d/tendara.sources" || return 1
  cmp "$SEM/tendara.gpg" "$SEM/x-apt/usr/share/tendara/tendara.gpg" || return 1
  [[ "$(dpkg-deb -I "$DEB_APT" conffiles)" == /etc/apt/sources.list.d/tendara.sources ]]
}
periksa "the .deb's apt source names the configured update host ($HOST_PEMBARUAN/apt) and trusts only its keyring" entri_apt
# dpkg itself, with the maintainer scripts, in a scratch root: the source and its keyring come
# with the install, both stay through "remove" (so apt update keeps working) and go with "purge".
AKAR_DPKG="$SEM/akar-dpkg"
dpkg_akar() { dpkg --root="$AKAR_DPKG" --force-not-root --force-script-chrootless --force-depends --log=/dev/null "$@"; }
siklus_dpkg() {
  local sumber="$AKAR_DPKG/etc/apt/sources.list.d/tendara.sources" kunci="$AKAR_DPKG/usr/share/keyrings/tendara.gpg"
  rm -rf "$AKAR_DPKG" && mkdir -p "$AKAR_DPKG/var/lib/dpkg/info" "$AKAR_DPKG/var/lib/dpkg/updates" &&
    : > "$AKAR_DPKG/var/lib/dpkg/status" || return 1
  dpkg_akar -i "$DEB_APT" || return 1
  [[ -x "$AKAR_DPKG/usr/bin/tendara" && -f "$sumber" ]] && cmp "$SEM/tendara.gpg" "$kunci" || { echo "install: source or keyring missing"; return 1; }
  dpkg_akar -r tendara || return 1
  [[ ! -e "$AKAR_DPKG/usr/bin/tendara" && -f "$sumber" ]] && cmp "$SEM/tendara.gpg" "$kunci" || { echo "remove: the source lost its keyring"; return 1; }
  dpkg_akar -P tendara || return 1
  [[ ! -e "$sumber" && ! -e "$kunci" ]] || { echo "purge: the source or its keyring stayed"; return 1; }
  # Installed again, for the apt checks below.
  dpkg_akar -i "$DEB_APT" && cmp "$SEM/tendara.gpg" "$kunci"
}
periksa "dpkg install puts the source and its keyring in place; remove keeps both; purge removes both" siklus_dpkg
# The same package as an older version: what a till that has not updated yet has installed.
deb_lama() {
  dpkg-deb -R "$DEB_APT" "$SEM/lama" && sed -i 's/^Version: .*/Version: 0.0.1/' "$SEM/lama/DEBIAN/control" &&
    dpkg-deb --root-owner-group -Zgzip -z1 -b "$SEM/lama" "$SEM/tendara_0.0.1_amd64.deb" >/dev/null
}
periksa "an older version of the package (0.0.1)" deb_lama
periksa "scripts/repo-apt.sh writes the repository" \
  bash scripts/repo-apt.sh --kunci-apt "$SEM/pemelihara.key" --keluar "$SEM/host/apt" "$SEM/tendara_0.0.1_amd64.deb" "$DEB_APT"
periksa "the same packages in a repository signed by another key" \
  bash scripts/repo-apt.sh --kunci-apt "$SEM/lain.key" --keluar "$SEM/host/apt-lain" "$SEM/tendara_0.0.1_amd64.deb" "$DEB_APT"
# The update host on loopback, on a port of its own.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$SEM/host" > "$SEM/pelayan.log" 2>&1 &
PELAYAN=$!
for _ in $(seq 50); do grep -q 'port [0-9]' "$SEM/pelayan.log" && break; sleep 0.1; done
ALAMAT="http://127.0.0.1:$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$SEM/pelayan.log" | head -n1)"
apt_sementara() {  # apt_sementara DIR PATH: a scratch apt whose only source is the package's entry, pointed at ALAMAT/PATH
  local r="$1"
  mkdir -p "$r/etc/apt/sources.list.d" "$r/etc/apt/apt.conf.d" "$r/etc/apt/preferences.d" "$r/etc/apt/trusted.gpg.d" \
    "$r/lists/partial" "$r/cache/archives/partial"
  : > "$r/etc/apt/sources.list"
  # The entry and keyring dpkg installed, with the host and the keyring's path moved into the scratch root.
  sed -e "s|^URIs: .*|URIs: $ALAMAT/$2|" -e "s|^Signed-By: /|Signed-By: $AKAR_DPKG/|" \
    "$AKAR_DPKG/etc/apt/sources.list.d/tendara.sources" > "$r/etc/apt/sources.list.d/tendara.sources"
  # What this machine has installed, and the older Tendara.
  { cat /var/lib/dpkg/status; printf '\n'; dpkg-deb -f "$SEM/tendara_0.0.1_amd64.deb" | sed '1a Status: install ok installed'; } > "$r/status"
  cat > "$r/apt.conf" <<KONF
Dir::Etc "$r/etc/apt";
Dir::State "$r";
Dir::State::lists "$r/lists";
Dir::State::status "$r/status";
Dir::Cache "$r/cache";
APT::Sandbox::User "root";
Debug::NoLocking "true";
KONF
}
apt_melihat_versi_baru() {
  apt_sementara "$SEM/apt-uji" apt || return 1
  APT_CONFIG="$SEM/apt-uji/apt.conf" apt-get update 2>&1 | tee "$SEM/update.log"; [[ ${PIPESTATUS[0]} == 0 ]] || return 1
  ! grep -q '^[WE]:' "$SEM/update.log" || return 1
  APT_CONFIG="$SEM/apt-uji/apt.conf" apt-get install -s tendara | tee "$SEM/pasang.log"
  grep -qxF "Inst tendara [0.0.1] ($VERSI Tendara:stable [amd64])" "$SEM/pasang.log"
}
periksa "apt-get update && apt-get install -s tendara, with only the package's source and keyring, sees $VERSI over 0.0.1" apt_melihat_versi_baru
apt_menolak_kunci_lain() {
  apt_sementara "$SEM/apt-lain" apt-lain || return 1
  APT_CONFIG="$SEM/apt-lain/apt.conf" apt-get update > "$SEM/update-lain.log" 2>&1; cat "$SEM/update-lain.log"
  grep -q NO_PUBKEY "$SEM/update-lain.log" &&
    ! APT_CONFIG="$SEM/apt-lain/apt.conf" apt-get install -s tendara 2>&1 | grep -qF "Inst tendara [0.0.1] ($VERSI "
}
periksa "the same source refuses a repository signed by another key" apt_menolak_kunci_lain
kill "$PELAYAN" 2>/dev/null; PELAYAN=""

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
    bash scripts/rilis.sh --nilai packaging/nilai-contoh.env --kunci "$SEM/kunci/saluran.key" --kunci-apt "$SEM/pemelihara.key" \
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
  kunci_publik_saja() {  # the keyrings the release publishes hold the public key only
    local k
    for k in "$SEM/rilis/apt/tendara.gpg" <(dpkg-deb --fsys-tarfile "$UNDUH/v$VERSI/tendara_${VERSI}_amd64.deb" | tar -xO ./usr/share/tendara/tendara.gpg); do
      gpg --list-packets < "$k" > "$SEM/paket-gpg" 2>&1 || return 1
      grep -q ':public key packet:' "$SEM/paket-gpg" && ! grep -qi 'secret' "$SEM/paket-gpg" || { cat "$SEM/paket-gpg"; return 1; }
    done
  }
  periksa "the release's OpenPGP keyrings hold the public key only" kunci_publik_saja
  DEB_RILIS="$UNDUH/v$VERSI/tendara_${VERSI}_amd64.deb"
  repo_rilis() {  # the release's apt repository: signed for the keyring its .deb installs, listing that very .deb
    rm -rf "$SEM/x-rilis" && dpkg-deb -x "$DEB_RILIS" "$SEM/x-rilis" || return 1
    grep -qx "URIs: http://127.0.0.1:8547/apt" "$SEM/x-rilis/etc/apt/sources.list.d/tendara.sources" || return 1
    grep -qx "Signed-By: /usr/share/keyrings/tendara.gpg" "$SEM/x-rilis/etc/apt/sources.list.d/tendara.sources" || return 1
    gpgv --keyring "$SEM/x-rilis/usr/share/tendara/tendara.gpg" "$SEM/rilis/apt/dists/stable/InRelease" || return 1
    cmp "$DEB_RILIS" "$SEM/rilis/apt/pool/main/t/tendara/tendara_${VERSI}_amd64.deb" || return 1
    grep -qx "SHA256: $(sha256sum < "$DEB_RILIS" | cut -d' ' -f1)" "$SEM/rilis/apt/dists/stable/main/binary-amd64/Packages"
  }
  periksa "the release's apt repository is signed for the keyring its .deb installs and lists that .deb" repo_rilis
  periksa "lintian finds no error or warning in the release's .deb (overrides: README)" \
    lintian --fail-on error,warning "$DEB_RILIS"
  # The user-local install from the tarball alone, outside the tree, in a scratch HOME.
  TAR="$SEM/luar/$PAKET.tar.gz"
  mkdir -p "$SEM/luar" "$SEM/rumah"
  cp "$UNDUH/v$VERSI/$PAKET.tar.gz" "$TAR"
  isi_tar() {
    tar -xzf "$TAR" -C "$SEM/luar" || return 1
    diff <( { echo pasang.sh; daftar_harapan "" | sed 's|^/||'; } | LC_ALL=C sort) \
         <(cd "$SEM/luar/tendara-$VERSI" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) || return 1
    cmp "$SEM/luar/tendara-$VERSI/bin/tendara" "$UNDUH/v$VERSI/$PAKET"
  }
  periksa "the tarball holds the update package's program, the desktop entry, icons, metainfo and pasang.sh" isi_tar
  RUMAH="$SEM/rumah"
  pasang_dari_tar() {
    env -i HOME="$RUMAH" PATH=/usr/bin:/bin bash "$SEM/luar/tendara-$VERSI/pasang.sh" || return 1
    cmp "$RUMAH/.local/bin/tendara" "$UNDUH/v$VERSI/$PAKET" || return 1
    [[ -O "$RUMAH/.local/bin/tendara" && -w "$RUMAH/.local/bin" ]] || { echo "the program is not this user's to replace"; return 1; }
    grep -qx "Exec=$RUMAH/.local/bin/tendara %u" "$RUMAH/.local/share/applications/$ID.desktop" || return 1
    desktop-file-validate "$RUMAH/.local/share/applications/$ID.desktop" || return 1
    appstreamcli validate --no-net "$RUMAH/.local/share/metainfo/$ID.metainfo.xml" || return 1
    for s in "${UKURAN[@]}"; do [[ -f "$RUMAH/.local/share/icons/hicolor/${s}x${s}/apps/$ID.png" ]] || return 1; done
    [[ "$(env -i HOME="$RUMAH" PATH=/usr/bin:/bin xdg-mime query default x-scheme-handler/tendara)" == "$ID.desktop" ]]
  }
  periksa "the tarball's pasang.sh installs for the user alone, from the unpacked folder, as the tendara: handler" pasang_dari_tar
  hapus_dari_tar() {
    env -i HOME="$RUMAH" PATH=/usr/bin:/bin bash "$SEM/luar/tendara-$VERSI/pasang.sh" --hapus || return 1
    local sisa; sisa="$(find "$RUMAH/.local" -type f ! -name 'mimeinfo.cache' ! -name mimeapps.list)"
    [[ -z "$sisa" ]] || { echo "left: $sisa"; return 1; }
    [[ -z "$(env -i HOME="$RUMAH" PATH=/usr/bin:/bin xdg-mime query default x-scheme-handler/tendara)" ]]
  }
  periksa "pasang.sh --hapus takes it all back" hapus_dari_tar
  if [[ -n "${DISPLAY:-}" ]]; then
    periksa "the tarball's install opens a desktop-opened tendara: address in the running program (node test)" \
      env TENDARA_BIN="$BANGUN/tendara" TENDARA_PASANG="$SEM/luar/tendara-$VERSI/pasang.sh" \
        node --import tsx --test tests/paket/tautan-desktop.test.ts
  fi
fi

echo
echo "packaging: $LULUS passed, $GAGAL failed"
((GAGAL == 0))

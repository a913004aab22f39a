#!/usr/bin/env bash
# Makes the Debian package of a configured and built tree:
#   bash scripts/paket-deb.sh BUILD_DIR OUT_DIR [KEYRING]
# Installs the tree (stripped) into a staging root under BUILD_DIR, takes Depends: from
# dpkg-shlibdeps, adds the release notes (packaging/debian/changelog, whose newest entry must be
# this version) as changelog.Debian.gz, and builds OUT_DIR/tendara_<version>_amd64.deb with root
# as owner. With KEYRING (the apt repository's public OpenPGP keyring, as scripts/repo-apt.sh
# writes it) the package also brings the apt source /etc/apt/sources.list.d/tendara.sources for
# the build's update host and the keyring that source names, /usr/share/keyrings/tendara.gpg, so
# apt updates it. The package ships the keyring as /usr/share/tendara/tendara.gpg and postinst
# copies it into place: the source is a configuration file, kept until purge, and its keyring
# must stay as long as it does (postrm removes the copy on purge).
# With SOURCE_DATE_EPOCH set (scripts/rilis.sh sets it) the same tree gives the same bytes.
# Prints the package's path.
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BANGUN="$(cd "${1:?usage: paket-deb.sh BUILD_DIR OUT_DIR}" && pwd)"
KELUAR="${2:?usage: paket-deb.sh BUILD_DIR OUT_DIR [KEYRING]}"
KUNCI_APT="${3:-}"
[[ -z "$KUNCI_APT" || -f "$KUNCI_APT" ]] || { echo "paket-deb: no keyring at $KUNCI_APT" >&2; exit 1; }
for p in dpkg-deb dpkg-shlibdeps; do
  command -v "$p" >/dev/null || { echo "paket-deb: $p is missing (apt-get install dpkg-dev)" >&2; exit 1; }
done

cache() { sed -n "s/^$1:[A-Z]*=//p" "$BANGUN/CMakeCache.txt"; }
VERSI="$(cache CMAKE_PROJECT_VERSION)"
[[ "$VERSI" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "paket-deb: no project version in $BANGUN" >&2; exit 1; }

# The debhelper layout (debian/PACKAGE under a folder with debian/control), as dpkg-shlibdeps expects.
KERJA="$BANGUN/paket-deb"
AKAR_PAKET="$KERJA/debian/tendara"
rm -rf "$KERJA"
mkdir -p "$AKAR_PAKET"
DESTDIR="$AKAR_PAKET" cmake --install "$BANGUN" --prefix /usr --strip >/dev/null
install -D -m 0644 "$AKAR/packaging/debian/copyright" "$AKAR_PAKET/usr/share/doc/tendara/copyright"
CATATAN="$AKAR/packaging/debian/changelog"
VERSI_CATATAN="$(dpkg-parsechangelog -l "$CATATAN" -S Version)"
[[ "$VERSI_CATATAN" == "$VERSI" ]] ||
  { echo "paket-deb: the newest entry of packaging/debian/changelog is $VERSI_CATATAN, not $VERSI: add this version's notes" >&2; exit 1; }
gzip -9n < "$CATATAN" > "$AKAR_PAKET/usr/share/doc/tendara/changelog.Debian.gz"
mkdir -p "$AKAR_PAKET/usr/share/man/man1" "$AKAR_PAKET/usr/share/lintian/overrides"
gzip -9n < "$AKAR/packaging/debian/tendara.1" > "$AKAR_PAKET/usr/share/man/man1/tendara.1.gz"
# The tags lintian gives on purpose (README, "Install"): the release notes keep the name the
# Debian tools give them, though the package has no Debian revision.
OVERRIDE="$AKAR_PAKET/usr/share/lintian/overrides/tendara"
echo "tendara: wrong-name-for-changelog-of-native-package [usr/share/doc/tendara/changelog.Debian.gz]" > "$OVERRIDE"

# The apt source of the update host, trusted for this keyring only.
KONFFILE=()
if [[ -n "$KUNCI_APT" ]]; then
  HOST="$(cache TENDARA_HOST_PEMBARUAN)"
  HOST="${HOST%/}"
  [[ "$HOST" =~ ^https?://[^[:space:]]+$ ]] || { echo "paket-deb: the update host \"$HOST\" is no http(s) address" >&2; exit 1; }
  install -D -m 0644 "$KUNCI_APT" "$AKAR_PAKET/usr/share/tendara/tendara.gpg"
  mkdir -p "$AKAR_PAKET/etc/apt/sources.list.d"
  printf '%s\n' "Types: deb" "URIs: $HOST/apt" "Suites: stable" "Components: main" "Architectures: amd64" \
    "Signed-By: /usr/share/keyrings/tendara.gpg" > "$AKAR_PAKET/etc/apt/sources.list.d/tendara.sources"
  KONFFILE=(/etc/apt/sources.list.d/tendara.sources)
  # Updates through apt need the package to bring its source, as vendors' desktop packages do.
  echo "tendara: package-installs-apt-sources [etc/apt/sources.list.d/tendara.sources]" >> "$OVERRIDE"
fi

# DEBIAN/ marks the package root for dpkg-shlibdeps, which looks for it above the program.
mkdir -m 0755 "$AKAR_PAKET/DEBIAN"
printf 'Source: tendara\n\nPackage: tendara\nArchitecture: amd64\n' > "$KERJA/debian/control"
DEPENDS="$(cd "$KERJA" && dpkg-shlibdeps -O debian/tendara/usr/bin/tendara | sed -n 's/^shlibs:Depends=//p')"
[[ -n "$DEPENDS" ]] || { echo "paket-deb: dpkg-shlibdeps found no dependencies" >&2; exit 1; }

# Modes fixed here, not by the umask of whoever builds.
find "$AKAR_PAKET" -type d -exec chmod 0755 {} +
find "$AKAR_PAKET" -type f -exec chmod 0644 {} +
chmod 0755 "$AKAR_PAKET/usr/bin/tendara"
install -m 0755 "$AKAR/packaging/debian/postinst" "$AKAR/packaging/debian/postrm" "$AKAR_PAKET/DEBIAN/"
# The source entry is configuration: a change the administrator makes survives upgrades.
if ((${#KONFFILE[@]})); then printf '%s\n' "${KONFFILE[@]}" > "$AKAR_PAKET/DEBIAN/conffiles"; chmod 0644 "$AKAR_PAKET/DEBIAN/conffiles"; fi
UKURAN="$(du -sk --apparent-size --exclude=DEBIAN "$AKAR_PAKET" | cut -f1)"
# Plain text replacement: Depends may hold "|" and the addresses "/" or "&".
KONTROL="$(<"$AKAR/packaging/debian/control.in")"
SUREL="$(cache TENDARA_SUREL_DUKUNGAN)"
HALAMAN="$(cache TENDARA_ALAMAT_HALAMAN_PRODUK)"
# Quoted replacements: bash would otherwise put the matched text in place of a "&".
KONTROL="${KONTROL//@VERSI@/"$VERSI"}"
KONTROL="${KONTROL//@UKURAN@/"$UKURAN"}"
KONTROL="${KONTROL//@DEPENDS@/"$DEPENDS"}"
KONTROL="${KONTROL//@SUREL@/"$SUREL"}"
KONTROL="${KONTROL//@HALAMAN@/"$HALAMAN"}"
printf '%s\n' "$KONTROL" > "$AKAR_PAKET/DEBIAN/control"
chmod 0644 "$AKAR_PAKET/DEBIAN/control"
(cd "$AKAR_PAKET" && find usr -type f -printf '%P\n' | LC_ALL=C sort | sed 's|^|usr/|' | xargs -d '\n' md5sum) > "$AKAR_PAKET/DEBIAN/md5sums"
chmod 0644 "$AKAR_PAKET/DEBIAN/md5sums"

# Every file dated alike: dpkg-deb only clamps times later than SOURCE_DATE_EPOCH, and files of
# the tree may be older.
if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then find "$AKAR_PAKET" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; fi

mkdir -p "$KELUAR"
DEB="$(cd "$KELUAR" && pwd)/tendara_${VERSI}_amd64.deb"
# One compressor thread: the archive's bytes do not depend on the machine.
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$AKAR_PAKET" "$DEB" >/dev/null
echo "$DEB"

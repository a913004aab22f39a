#!/usr/bin/env bash
# Makes the Debian package of a configured and built tree:
#   bash scripts/paket-deb.sh BUILD_DIR OUT_DIR
# Installs the tree (stripped) into a staging root under BUILD_DIR, takes Depends: from
# dpkg-shlibdeps, and builds OUT_DIR/tendara_<version>_amd64.deb with root as owner. With
# SOURCE_DATE_EPOCH set (scripts/rilis.sh sets it) the same tree gives the same bytes.
# Prints the package's path.
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BANGUN="$(cd "${1:?usage: paket-deb.sh BUILD_DIR OUT_DIR}" && pwd)"
KELUAR="${2:?usage: paket-deb.sh BUILD_DIR OUT_DIR}"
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

#!/usr/bin/env bash
# Opt-in (it downloads a Debian 12 system, some 230 packages, from the Debian mirror): installs the
# .deb with apt into a fresh Debian 12 root made by mmdebstrap, and checks that apt brought every
# library the program needs and that the maintainer scripts ran.
#   bash tests/paket/uji-deb-bersih.sh DEB
set -euo pipefail
DEB="$(realpath "${1:?usage: uji-deb-bersih.sh tendara_VERSION_amd64.deb}")"
command -v mmdebstrap >/dev/null || { echo "uji-deb-bersih: apt-get install mmdebstrap" >&2; exit 1; }
SEM="$(mktemp -d "${TMPDIR:-/tmp}/tendara-deb-bersih-XXXXXX")"
trap 'rm -rf "$SEM"' EXIT
# Run inside the fresh root; its output is the verdict: the package installed, no library missing,
# the menu entry there and (desktop-file-utils being present, as on a desktop) the menus told of
# the tendara: handler.
cat > "$SEM/periksa.sh" <<'SH'
set -e
apt-get install -y "/tmp/$1" >/dev/null
dpkg-query -W -f='${Status}\n' tendara
echo "missing libraries: $(ldd /usr/bin/tendara | grep -c 'not found' || true)"
test -f /usr/share/applications/com.vormel.tendara.desktop && echo "menu entry: yes"
grep -q '^x-scheme-handler/tendara=com.vormel.tendara.desktop' /usr/share/applications/mimeinfo.cache && echo "tendara handler: registered"
SH
mmdebstrap --variant=apt --mode=root --include=desktop-file-utils bookworm "$SEM/akar.tar" http://deb.debian.org/debian \
  --customize-hook="copy-in $DEB $SEM/periksa.sh /tmp" \
  --customize-hook="chroot \"\$1\" sh /tmp/periksa.sh $(basename "$DEB") > $SEM/hasil.txt"
cat "$SEM/hasil.txt"
if grep -qx "install ok installed" "$SEM/hasil.txt" && grep -qx "missing libraries: 0" "$SEM/hasil.txt" &&
   grep -qx "menu entry: yes" "$SEM/hasil.txt" && grep -qx "tendara handler: registered" "$SEM/hasil.txt"; then
  echo "deb on a fresh Debian 12: 1 passed, 0 failed"
else
  echo "deb on a fresh Debian 12: 0 passed, 1 failed"; exit 1
fi

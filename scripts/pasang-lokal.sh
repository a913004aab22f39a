#!/usr/bin/env bash
# Installs Tendara for the current user only, without root, so that it can update itself:
#   bash scripts/pasang-lokal.sh [--program FILE]     (default: build/rilis/tendara)
#   bash scripts/pasang-lokal.sh --hapus              (uninstall; settings and data are kept)
# The program goes to ~/.local/bin/tendara; the desktop entry (which also opens "tendara:"
# addresses), the icons and the AppStream metadata go under $XDG_DATA_HOME (~/.local/share),
# and the entry becomes the user's default handler of "tendara:" addresses.
# A release's tarball carries this script as pasang.sh beside bin/ and share/ (the installed
# layout); from there it takes everything out of that folder and needs no source tree.
set -euo pipefail
SINI="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ID=com.vormel.tendara
UKURAN=(16 32 48 64 128 256)

if [[ -f "$SINI/bin/tendara" && -f "$SINI/share/applications/$ID.desktop" ]]; then
  PROGRAM="$SINI/bin/tendara"
  SUMBER_ENTRI="$SINI/share/applications/$ID.desktop"
  SUMBER_PNG="$SINI/share/icons/hicolor"
  SUMBER_SVG="$SINI/share/icons/hicolor/scalable/apps/$ID.svg"
  SUMBER_METAINFO="$SINI/share/metainfo/$ID.metainfo.xml"
else
  AKAR="$(cd "$SINI/.." && pwd)"
  PROGRAM="$AKAR/build/rilis/tendara"
  SUMBER_ENTRI="$AKAR/packaging/$ID.desktop"
  SUMBER_PNG="$AKAR/packaging/ikon/hicolor"
  SUMBER_SVG="$AKAR/packaging/ikon/$ID.svg"
  SUMBER_METAINFO=""   # the source tree holds only its template
fi
HAPUS=0
while (($#)); do
  case "$1" in
    --program) PROGRAM="${2:?--program needs a file}"; shift 2 ;;
    --hapus) HAPUS=1; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "pasang-lokal: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done

[[ -n "${HOME:-}" ]] || { echo "pasang-lokal: HOME is not set" >&2; exit 1; }
DATA="${XDG_DATA_HOME:-$HOME/.local/share}"
[[ "$DATA" == /* ]] || DATA="$HOME/.local/share"   # the XDG base-directory rules ignore relative values
BIN="$HOME/.local/bin"
APLIKASI="$DATA/applications"
IKON="$DATA/icons/hicolor"
ENTRI="$APLIKASI/$ID.desktop"
METAINFO="$DATA/metainfo/$ID.metainfo.xml"

segarkan() {
  if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$APLIKASI" || true; fi
  # A newer folder tells the icon caches to look again.
  [[ -d "$IKON" ]] && touch "$IKON"
  return 0
}

if ((HAPUS)); then
  rm -f "$BIN/tendara" "$ENTRI" "$METAINFO"
  # Downloads of updates that never finished: the program's temporary files, exactly as it names
  # them (".tendara." and six letters or digits), regular files of this user only; links are
  # not followed.
  if [[ -d "$BIN" ]]; then
    A='[A-Za-z0-9]'
    LC_ALL=C find "$BIN" -mindepth 1 -maxdepth 1 -type f -user "$(id -u)" -name ".tendara.$A$A$A$A$A$A" -delete
  fi
  for s in "${UKURAN[@]}"; do rm -f "$IKON/${s}x${s}/apps/$ID.png"; done
  rm -f "$IKON/scalable/apps/$ID.svg"
  # Only our own association goes; a handler the user chose since stays.
  KONFIG="${XDG_CONFIG_HOME:-$HOME/.config}"
  [[ "$KONFIG" == /* ]] || KONFIG="$HOME/.config"
  if [[ -f "$KONFIG/mimeapps.list" ]]; then
    sed -i "\\|^x-scheme-handler/tendara=$ID\\.desktop;\\{0,1\\}\$|d" "$KONFIG/mimeapps.list"
  fi
  [[ -d "$APLIKASI" ]] && segarkan
  echo "Tendara dihapus dari $BIN. Pengaturan di $DATA/$ID tetap disimpan."
  exit 0
fi

if [[ ! -f "$PROGRAM" ]]; then
  echo "pasang-lokal: no program at $PROGRAM: build it first (bash scripts/jalankan.sh builds build/rilis/tendara) or give --program FILE" >&2
  exit 1
fi
for s in "${UKURAN[@]}"; do [[ -f "$SUMBER_PNG/${s}x${s}/apps/$ID.png" ]] || { echo "pasang-lokal: icon ${s}x${s} missing" >&2; exit 1; }; done

mkdir -p "$BIN" "$APLIKASI"
# Beside the old one, then renamed over it: a running Tendara keeps its file.
install -m 0755 "$PROGRAM" "$BIN/.tendara.baru"
mv -f "$BIN/.tendara.baru" "$BIN/tendara"

# Exec= holds the absolute path, quoted by the desktop entry rules when it needs it:
# inside double quotes \ " ` $ are escaped, then every \ is doubled for the key's value, and
# a % becomes %%.
exec_jalur() {
  local j="$1"
  j="${j//%/%%}"
  if [[ "$j" =~ [[:space:]\"\'\\\`\$\<\>\~\|\&\;\*\?\#\(\)] ]]; then
    j="${j//\\/\\\\}"; j="${j//\"/\\\"}"; j="${j//\`/\\\`}"; j="${j//\$/\\\$}"
    j="\"$j\""
    j="${j//\\/\\\\}"
  fi
  printf '%s' "$j"
}
EXEC="Exec=$(exec_jalur "$BIN/tendara") %u"
while IFS= read -r baris; do
  if [[ "$baris" == Exec=* ]]; then printf '%s\n' "$EXEC"; else printf '%s\n' "$baris"; fi
done < "$SUMBER_ENTRI" > "$ENTRI.baru"
chmod 0644 "$ENTRI.baru"
mv -f "$ENTRI.baru" "$ENTRI"

for s in "${UKURAN[@]}"; do
  install -D -m 0644 "$SUMBER_PNG/${s}x${s}/apps/$ID.png" "$IKON/${s}x${s}/apps/$ID.png"
done
install -D -m 0644 "$SUMBER_SVG" "$IKON/scalable/apps/$ID.svg"
[[ -z "$SUMBER_METAINFO" ]] || install -D -m 0644 "$SUMBER_METAINFO" "$METAINFO"

segarkan
if command -v xdg-mime >/dev/null; then
  xdg-mime default "$ID.desktop" x-scheme-handler/tendara
else
  echo "pasang-lokal: xdg-mime is missing (apt-get install xdg-utils): \"tendara:\" addresses may open elsewhere" >&2
fi
echo "Tendara dipasang di $BIN/tendara (menu: $ENTRI)."

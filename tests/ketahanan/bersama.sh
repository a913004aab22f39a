# Shared by the fault scripts: the repository root as working directory, the driver built in
# the usual test build, and a scratch folder removed on exit.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
BANGUN="${TENDARA_BANGUN:-build/uji}"
if [[ ! -f "$BANGUN/CMakeCache.txt" ]]; then
  cmake -S . -B "$BANGUN" -DCMAKE_BUILD_TYPE=Release -DTENDARA_OTOMASI=ON -DTENDARA_UJI=ON >/dev/null
fi
cmake --build "$BANGUN" --target ketahanan-penggerak -j"$(nproc)" >/dev/null
PENGGERAK="$AKAR/$BANGUN/ketahanan-penggerak"
KERJA="$(mktemp -d /tmp/tendara-ketahanan.XXXXXX)"
trap 'rm -rf "$KERJA"' EXIT

# A random delay in seconds, from 0 up to $1 milliseconds.
jeda_acak() { local r=$(( (RANDOM * 32768 + RANDOM) % $1 )); printf '%d.%03d' $((r / 1000)) $((r % 1000)); }

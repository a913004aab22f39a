#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang in build/fuzz and runs each for SECONDS
# (default 60), starting from the committed seeds. Prints one row per target: executions and
# findings (crashes, leaks, time-outs, out-of-memory); a finding's input is kept under
# build/fuzz/temuan/TARGET/. Exits non-zero when any target found something.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$AKAR"
DETIK="${1:-60}"
shift || true
BANGUN="${TENDARA_BANGUN_FUZZ:-build/fuzz}"
SEMUA=(jembatan minisign versi pembaruan kirim dialog tautan jalur relay)
if (($#)); then TARGET=("$@"); else TARGET=("${SEMUA[@]}"); fi
# The targets whose input is JSON text get the JSON dictionary.
declare -A JSON=([jembatan]=1 [pembaruan]=1 [kirim]=1 [dialog]=1 [relay]=1)

command -v clang++ >/dev/null || { echo "fuzz: clang++ is needed (Debian packages clang and libclang-rt-14-dev)" >&2; exit 1; }
PELUNCUR=()
command -v ccache >/dev/null && PELUNCUR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
echo "fuzz: building in $BANGUN" >&2
cmake -S . -B "$BANGUN" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENDARA_FUZZ=ON -DTENDARA_UJI=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang "${PELUNCUR[@]}" >/dev/null
cmake --build "$BANGUN" -j"$(nproc)" --target $(printf 'fuzz-%s ' "${TARGET[@]}") >/dev/null

TEMUAN_TOTAL=0
printf '%-10s %12s %9s %s\n' target execs findings log
for t in "${TARGET[@]}"; do
  korpus="$BANGUN/korpus/$t" temuan="$BANGUN/temuan/$t" log="$BANGUN/log/$t.log"
  mkdir -p "$korpus" "$temuan" "$(dirname "$log")"
  kamus=()
  [[ -n "${JSON[$t]:-}" ]] && kamus=(-dict=tests/fuzz/json.dict)
  sebelum=$(find "$temuan" -type f | wc -l)
  # New inputs go to the build's corpus; the committed seeds are read, never written.
  "$BANGUN/tests/fuzz/fuzz-$t" "$korpus" "tests/fuzz/benih/$t" "${kamus[@]}" -max_total_time="$DETIK" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$temuan/" >"$log" 2>&1 || true
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  temuan_baru=$(( $(find "$temuan" -type f | wc -l) - sebelum ))
  TEMUAN_TOTAL=$((TEMUAN_TOTAL + temuan_baru))
  # A run that printed no statistics ended abnormally: that is a finding too.
  if [[ -z "$execs" ]]; then execs="?"; ((temuan_baru)) || { temuan_baru=1; TEMUAN_TOTAL=$((TEMUAN_TOTAL + 1)); }; fi
  printf '%-10s %12s %9s %s\n' "$t" "$execs" "$temuan_baru" "$log"
done
echo "fuzz: ${#TARGET[@]} targets, ${DETIK} s each, $TEMUAN_TOTAL findings"
((TEMUAN_TOTAL == 0))

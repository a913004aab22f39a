#!/usr/bin/env bash
# Builds what the benchmarks need and runs them all, then prints a small table.
# Figures only: nothing here judges them. The first-paint mark (app.tanda) exists only in
# automation builds, so start-up and idle memory run that build; size is the release build's.
#   bash bench/jalankan.sh            all of them
#   BENCH_LEWATI_BANGUN=1 ...         reuse the builds of a previous run
#   BENCH_PRODUK="5000 50000" ...     the cashier bench's catalogue sizes (these by default)
#   BENCH_PRODUK_CARI=20000 ...       the search bench's catalogue size
#   BENCH_RENDAM=500 ...              also the till soak: that many sales in a row (long; off by default)
#   BENCH_POTONG="jendela baris" ...  also those pieces of a sale, each repeated alone (bench/rendam-potong.ts)
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$AKAR"
KERJA="${BENCH_KERJA:-/tmp/tendara-bench}"
DIST="$KERJA/dist"
RILIS="$AKAR/build/bench"
OTOMASI="$AKAR/build/bench-otomasi"
LAYAR="${BENCH_LAYAR:-:77}"
mkdir -p "$KERJA"
catat() { printf '\n== %s\n' "$*" >&2; }

if [[ -z "${BENCH_LEWATI_BANGUN:-}" ]]; then
  # The page goes to a private dir rather than page/dist, which others build into.
  # Type checking adds nothing to the bundle, so only vite runs here.
  catat "building the page into $DIST"
  if ! (cd page && nice npx vite build --outDir "$DIST" --emptyOutDir --logLevel warn); then
    # A page that does not build yet must not stop the figures: a stand-in that sends the
    # same first-paint mark through the same DOM protocol.
    catat "the page did not build: using a stand-in page"
    rm -rf "$DIST" && mkdir -p "$DIST"
    cat >"$DIST/index.html" <<'EOF'
<!doctype html>
<html lang="id"><head><meta charset="UTF-8" /><title>Tendara</title></head>
<body><main><h1>Tendara</h1><p>Halaman pengganti untuk tolok ukur.</p></main>
<script type="module">
requestAnimationFrame(() => requestAnimationFrame(() => {
  document.dispatchEvent(new CustomEvent("tendara:panggil",
    { detail: JSON.stringify({ id: 1, cmd: "app.tanda", args: { nama: "first-paint" } }) }));
}));
</script></body></html>
EOF
    # The program refuses to start without the bridge's glue among the page files.
    node --import tsx -e 'import("./page/scripts/lem-jembatan.ts").then((m) => process.stdout.write(m.teksLemJembatan()))' \
      >"$DIST/lem-jembatan.js"
    echo "stand-in" >"$KERJA/halaman.txt"
  else
    echo "page/ (vite build)" >"$KERJA/halaman.txt"
  fi
  for d in "$RILIS:OFF" "$OTOMASI:ON"; do
    catat "building ${d%%:*} (automation ${d##*:})"
    nice cmake -S "$AKAR" -B "${d%%:*}" -DCMAKE_BUILD_TYPE=Release -DTENDARA_OTOMASI="${d##*:}" -DTENDARA_UJI=OFF \
      -DTENDARA_HALAMAN_DIST="$DIST" >/dev/null
    nice cmake --build "${d%%:*}" -j2 >/dev/null
  done
  nice gcc -O2 -o "$KERJA/tunggu-judul" bench/tunggu-judul.c -lX11
  nice gcc -O2 -o "$KERJA/curl-segar" bench/curl-segar.c -lcurl
  # shellcheck disable=SC2046
  nice gcc -O2 -o "$KERJA/jembatan-dasar" bench/jembatan-dasar.c $(pkg-config --cflags --libs webkit2gtk-4.1 gtk+-3.0)
fi

# Own display and window manager; everything started here ends with the script.
PID_X="" PID_WM=""
bersihkan() {
  [[ -n "$PID_WM" ]] && kill "$PID_WM" 2>/dev/null || true
  [[ -n "$PID_X" ]] && kill "$PID_X" 2>/dev/null || true
}
trap bersihkan EXIT
if [[ -e "/tmp/.X11-unix/X${LAYAR#:}" ]]; then
  echo "display $LAYAR is taken; set BENCH_LAYAR" >&2
  exit 1
fi
Xvfb "$LAYAR" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
PID_X=$!
export DISPLAY="$LAYAR"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY="$LAYAR" openbox >/dev/null 2>&1 &
PID_WM=$!
sleep 1

HASIL="$KERJA/hasil.jsonl"
: >"$HASIL"
export BENCH_HASIL="$HASIL"
# A cache shared by all runs of both browsers stands for a user's warm one.
export BENCH_CACHE="$KERJA/cache"
mkdir -p "$BENCH_CACHE"
saring() { grep -v -e '^dbus-daemon' -e 'SpiRegistry' || true; }
# One failing benchmark leaves the others' figures standing.
ukur() { { "$@" 2>&1 || echo "(this benchmark failed: exit $?)"; } | saring; }

catat "(d) size"
ukur bash bench/ukuran.sh "$RILIS/tendara" "$DIST"
catat "(a) start-up"
ukur nice node --import tsx bench/mulai.ts "$OTOMASI/tendara" "$DIST" "$KERJA/tunggu-judul" "${BENCH_ULANG:-10}"
catat "(b) bridge round trip"
ukur nice node --import tsx bench/jembatan.ts "$OTOMASI/tendara" 5000 "$KERJA/jembatan-dasar" "$DIST/lem-jembatan.js"
catat "(h) relay round trip, still and animating"
ukur nice node --import tsx bench/relay.ts "$OTOMASI/tendara" "$KERJA/curl-segar" 300 "${BENCH_ULANG_RELAY:-3}"
catat "(c) idle memory"
ukur nice node --import tsx bench/memori.ts "$OTOMASI/tendara" "$DIST" "$KERJA/tunggu-judul" 3
catat "(c2) idle CPU: the guide, a loading indicator, a still screen"
ukur nice node --import tsx bench/cpu-diam.ts "$OTOMASI/tendara" "${BENCH_ULANG_CPU:-3}"
catat "(e) receipt transfer on a pty"
ukur bash bench/sambira.sh "$RILIS"
# Each size in BENCH_PRODUK (space separated) is one run of its own.
for n in ${BENCH_PRODUK:-5000 50000}; do
  catat "(f) the cashier with a catalogue of $n"
  ukur nice node --import tsx bench/kasir.ts "$OTOMASI/tendara" "$n" 5
done
catat "(f2) searching the showcase"
ukur nice node --import tsx bench/kasir-cari.ts "$OTOMASI/tendara" "${BENCH_PRODUK_CARI:-20000}"
if [[ -n "${BENCH_RENDAM:-}" ]]; then
  catat "(g) the till left open: $BENCH_RENDAM sales in a row"
  ukur nice node --import tsx bench/rendam-kasir.ts "$OTOMASI/tendara" "$BENCH_RENDAM"
fi
for potong in ${BENCH_POTONG:-}; do
  catat "(g2) one piece of a sale repeated alone: $potong"
  ukur nice node --import tsx bench/rendam-potong.ts "$OTOMASI/tendara" "$potong" "${BENCH_POTONG_KALI:-200}"
done

catat "summary (page: $(cat "$KERJA/halaman.txt" 2>/dev/null || echo unknown); load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
node -e '
const rows = require("fs").readFileSync(process.argv[1], "utf8").trim().split("\n").filter(Boolean).map(JSON.parse);
const cols = ["bench", "program", "minibrowser", "ratio", "goal"];
const w = cols.map((c) => Math.max(c.length, ...rows.map((r) => String(r[c]).length)));
const line = (r) => "| " + cols.map((c, i) => String(r[c]).padEnd(w[i])).join(" | ") + " |";
console.log(line(Object.fromEntries(cols.map((c) => [c, c]))));
console.log("|" + w.map((n) => "-".repeat(n + 2)).join("|") + "|");
for (const r of rows) console.log(line(r));
' "$HASIL"

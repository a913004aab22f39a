# Shared by the README's two commands: install what is missing, then build.
set -euo pipefail
AKAR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$AKAR"

catat() { printf '\n== %s\n' "$*" >&2; }

pasang_apt() {
  local hilang=()
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || hilang+=("$p")
  done < scripts/paket-apt.txt
  if ((${#hilang[@]})); then
    catat "installing Debian packages: ${hilang[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${hilang[@]}" >/dev/null
  fi
  if ! command -v node >/dev/null; then
    catat "installing Node.js from Debian"
    DEBIAN_FRONTEND=noninteractive ${sudo:-} apt-get install -y -qq nodejs npm >/dev/null
  fi
  node -e 'const [a,b]=process.versions.node.split(".").map(Number); if (a<20||(a===20&&b<19)) { console.error("Node.js >= 20.19 is needed, found "+process.versions.node); process.exit(1) }'
}

pasang_npm() {
  if [[ ! -d node_modules || package-lock.json -nt node_modules/.package-lock.json ]]; then
    catat "installing npm packages"
    npm ci --no-audit --no-fund
  fi
}

bangun_halaman() {
  catat "building the page"
  npm run build -w page
}

# bangun_native DIR [cmake options...]
bangun_native() {
  local dir="$1"; shift
  catat "building the program in $dir"
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

# Starts Xvfb on a free display unless one is set; exports DISPLAY.
mulai_xvfb() {
  if [[ -n "${DISPLAY:-}" ]]; then return; fi
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }
  # A window manager, as on a real desktop: fullscreen is a request the manager grants.
  openbox >/dev/null 2>&1 &
  WM_PID=$!
}

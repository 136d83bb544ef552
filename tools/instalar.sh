#!/usr/bin/env bash
# Installs, as root, the Debian packages the build and the tests need, and only
# those that are missing; then the screens' npm packages. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

PACOTES=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config make
  # engine libraries
  libgtest-dev libgmock-dev libexpected-dev
  libargon2-dev libsodium-dev libicu-dev libbrotli-dev
  # window and web view
  libgtk-3-dev libwebkit2gtk-4.1-dev
  # screens and their browser tests; Japanese text has no embedded font and
  # falls back to the system's CJK font
  nodejs npm chromium fonts-noto-cjk
  # tests: independent vault implementation, window smoke test; ripgrep for `make bench`
  python3 python3-argon2 python3-nacl xvfb x11-utils xdotool imagemagick ripgrep
  # tests in the program's own window, driven through WebDriver
  webkit2gtk-driver
  dbus-x11 at-spi2-core
  # tests: the Arabic sheets laid out in chromium need a font with Arabic letters
  fonts-noto-core
)

faltam=()
for p in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltam+=("$p")
  fi
done
# A node from elsewhere is as good as Debian's: do not fight it.
if command -v node >/dev/null && command -v npm >/dev/null; then
  faltam=("${faltam[@]/nodejs/}"); faltam=("${faltam[@]/npm/}")
  limpos=(); for p in "${faltam[@]}"; do [ -n "$p" ] && limpos+=("$p"); done
  faltam=("${limpos[@]+"${limpos[@]}"}")
fi

if [ "${#faltam[@]}" -gt 0 ]; then
  echo "instalando: ${faltam[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "faltam pacotes e não sou root: ${faltam[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi

if [ -f ui/package-lock.json ]; then
  carimbo=ui/node_modules/.instalado
  if [ ! -f "$carimbo" ] || [ ui/package-lock.json -nt "$carimbo" ]; then
    (cd ui && npm ci --no-audit --no-fund)
    touch "$carimbo"
  fi
fi

#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and serves it at http://127.0.0.1:PORT/.
#   bash scripts/web.sh          build, then serve on port 8080
#   bash scripts/web.sh 9000     build, then serve on port 9000
#   bash scripts/web.sh build    only build (build-web/site/ holds the page)
# Installs what is missing first; the cross-built SDL libraries are kept outside the clone
# (~/.cache/wattsome-web), so only the first run builds them. WATTSOME_WERROR=ON makes compiler
# warnings errors (the test command does).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-8080}
if [ "$mode" != build ] && ! [[ "$mode" =~ ^[0-9]+$ && "$mode" -ge 1 && "$mode" -le 65535 ]]; then
  echo "usage: bash scripts/web.sh [PORT | build]" >&2
  exit 2
fi
bash scripts/web-deps.sh
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$(bash scripts/web-libs.sh | tail -n 1)
mkdir -p build-web
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
  -DWATTSOME_WERROR="${WATTSOME_WERROR:-OFF}" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" >build-web/configure.log 2>&1 ||
  { cat build-web/configure.log >&2; exit 1; }
cmake --build build-web --target wattsome_web
[ "$mode" = build ] && exit 0
echo "Serving the game at http://127.0.0.1:$mode/ (Ctrl-C stops)"
exec python3 -m http.server "$mode" --bind 127.0.0.1 --directory build-web/site

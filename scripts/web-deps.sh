#!/usr/bin/env bash
# Installs what the browser build and its test need: Debian's emscripten, dpkg-dev (for the
# library sources), chromium, and npm's puppeteer-core (its own browser download skipped: it
# drives Debian's chromium). As root it installs with apt-get; otherwise it prints the line.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten dpkg-dev chromium nodejs npm python3 pkg-config cmake ninja-build)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A newer node than Debian's may be installed outside the package system; it brings npm.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs}")
  missing=("${missing[@]/npm}")
fi
command -v python3 >/dev/null && missing=("${missing[@]/python3}")
read -r -a missing <<<"${missing[*]}"
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
      --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
if [ ! -f tests/web/node_modules/puppeteer-core/package.json ]; then
  echo "Installing puppeteer-core"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix tests/web --no-audit --no-fund --silent
fi

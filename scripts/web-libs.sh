#!/usr/bin/env bash
# Cross-builds SDL2, SDL2_image, SDL2_ttf, FreeType, pugixml and nlohmann JSON for the
# browser from Debian's source packages, into a prefix kept outside the clone (SDL's configure step
# alone takes minutes), so that later runs skip them. Prints the prefix on its last line.
set -euo pipefail
jobs=$(nproc)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
cache_root=${WATTSOME_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wattsome-web}
prefix="$cache_root/emscripten-${emscripten_version//[^A-Za-z0-9.+-]/_}"
# Each library is built once into the prefix and leaves a stamp; bump a library's recipe number
# when its options change, and only that library is built again.
declare -A recipe=([sdl2]=1 [freetype]=1 [sdl2_image]=1 [sdl2_ttf]=1 [pugixml]=1
                   [nlohmann_json]=1)
order=(sdl2 freetype sdl2_image sdl2_ttf pugixml nlohmann_json)
stamp() { echo "$prefix/.built-$1-r${recipe[$1]}"; }
todo=()
for lib in "${order[@]}"; do [ -f "$(stamp "$lib")" ] || todo+=("$lib"); done
if [ ${#todo[@]} -eq 0 ]; then
  echo "$prefix"
  exit 0
fi
echo "== cross-building for the browser: ${todo[*]} (kept in $prefix)" >&2

work="$cache_root/work"
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src" "$prefix/lib/pkgconfig"

# A private apt configuration that knows the source archives; the system's apt stays untouched.
system_sources=/etc/apt/sources.list.d/debian.sources
if [ -f "$system_sources" ]; then
  sed 's/^Types:.*/Types: deb-src/' "$system_sources" >"$work/apt/sources.sources"
  sourcelist="$work/apt/sources.sources"
else
  grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed 's/^deb /deb-src /' >"$work/apt/sources.list"
  sourcelist="$work/apt/sources.list"
fi
apt_private=(-o "Dir::Etc::sourcelist=$sourcelist" -o "Dir::Etc::sourceparts=-"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_private[@]}" update -qq
declare -A source_package=([sdl2]=libsdl2 [freetype]=freetype [sdl2_image]=libsdl2-image
                          [sdl2_ttf]=libsdl2-ttf [pugixml]=pugixml
                          [nlohmann_json]=nlohmann-json3)
packages=()
for lib in "${todo[@]}"; do packages+=("${source_package[$lib]}"); done
(cd "$work/src" && apt-get "${apt_private[@]}" source -qq "${packages[@]}" >"$work/source.log" 2>&1) ||
  { cat "$work/source.log"; exit 1; }
source_dir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

cross_build() {
  local name=$1 src=$2
  shift 2
  [ -f "$(stamp "$name")" ] && return 0
  echo "== cross-building $name" >&2
  emcmake cmake -S "$src" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
    "$@" >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log" >&2; exit 1; }
  emmake make -C "$work/build-$name" -j"$jobs" install >>"$work/$name.log" 2>&1 ||
    { tail -n 40 "$work/$name.log" >&2; exit 1; }
  touch "$(stamp "$name")"
}

# The static add-on libraries install no pkg-config file; the game finds them through these.
write_pc() {
  local name=$1 version=$2 lib=$3 requires=$4
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for the browser
Version: $version
Requires: $requires
Libs: \${libdir}/lib$lib.a
Cflags: -I\${includedir}/SDL2
EOF
}

cross_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cross_build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
image_formats_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  image_formats_off+=("-DSDL2IMAGE_$f=OFF")
done
cross_build sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON "${image_formats_off[@]}" -DCMAKE_C_FLAGS=-DSDL_IMAGE_SAVE_PNG=1
cross_build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
cross_build pugixml "$(source_dir pugixml)" -DPUGIXML_BUILD_TESTS=OFF
cross_build nlohmann_json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

write_pc SDL2_image 2 SDL2_image sdl2
write_pc SDL2_ttf 2 SDL2_ttf "sdl2 freetype2"
rm -rf "$work"
echo "$prefix"

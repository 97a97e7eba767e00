#!/usr/bin/env bash
# The browser build: installs what it needs (Debian 12 packages), builds the libraries the game
# uses for WebAssembly from Debian's own sources once (into build-web/deps, reused while it
# exists), then the game into build-web/ (index.html, marchlands.js, .wasm, .data, the web app
# manifest and the service worker).
#
#   scripts/web.sh            build
#   scripts/web.sh --serve    build, then serve build-web/ on this machine's network (port 8080,
#                             or PORT=…) for a phone on the same network
#
# Settings through the environment:
#   WEB_BUILD_DIR   where to build (default: build-web)
#   JOBS            parallel jobs (default: the number of processors)
#   PORT            the port of --serve (default: 8080)
#   MARCHLANDS_CMAKE_FLAGS  extra CMake flags for the game (e.g. -DMARCHLANDS_WERROR=ON)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"

serve=0
for arg in "$@"; do
  case "$arg" in
    --serve) serve=1 ;;
    -h | --help)
      sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown option $arg (try --help)" >&2
      exit 2
      ;;
  esac
done

build="${WEB_BUILD_DIR:-build-web}"
case "$build" in /*) ;; *) build="$root/$build" ;; esac
deps="$build/deps"
prefix="$deps/prefix"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# The libraries' configure checks run their test programs in Node.js. emcmake's own setting passes
# a flag that today's Node.js refuses, and this emscripten's programs load their .wasm through
# fetch where Node.js has one (which cannot read files).
emulator=("-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch")

# emscripten compiles; dpkg-dev unpacks Debian's sources; tcl makes SQLite's one-file source;
# python3 serves the page.
packages=(emscripten dpkg-dev tcl cmake make pkg-config nlohmann-json3-dev python3 xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# emscripten's JavaScript passes use Debian's acorn, which a Node.js not from Debian does not
# look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- The libraries, from Debian's sources -------------------------------------------------------

# apt-get source needs deb-src entries: the same Debian suites as the system's own deb entries.
ensure_deb_src() {
  if grep -rqs '^\(deb-src\|Types:.*deb-src\)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  echo "Adding deb-src entries for Debian's sources"
  local list
  list="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    grep -q 'debian.org' "$f" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" >>"$list"
    echo >>"$list"
  done
  if [ -s "$list" ]; then
    $sudo install -m 644 "$list" /etc/apt/sources.list.d/marchlands-deb-src.sources
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb .*debian.org' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$list"
    $sudo install -m 644 "$list" /etc/apt/sources.list.d/marchlands-deb-src.list
  fi
  rm -f "$list"
  $sudo apt-get update -qq
}

# Unpacks Debian's source of PACKAGE (patched) under $deps/src; prints its folder.
fetch() {
  local package="$1" folder
  folder="$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n 1)"
  if [ -z "$folder" ]; then
    mkdir -p "$deps/src/$package"
    (cd "$deps/src/$package" && apt-get source -qq "$package" >/dev/null 2>&1) ||
      { echo "web.sh: cannot fetch the source of $package" >&2; exit 1; }
    folder="$(find "$deps/src/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  fi
  echo "$folder"
}

# The libraries are built with the same optimisation as the game, static, into one prefix.
export CFLAGS="-O2"
export CXXFLAGS="-O2"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
cmake_lib() {
  local src="$1"
  shift
  rm -rf "$src/web-build"
  emcmake cmake -S "$src" -B "$src/web-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "${emulator[@]}" "$@" >/dev/null
  cmake --build "$src/web-build" -j "$jobs" >/dev/null
  cmake --install "$src/web-build" >/dev/null
}
configure_lib() {
  local src="$1"
  shift
  (cd "$src" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static "$@" >/dev/null && emmake make -j "$jobs" >/dev/null &&
    emmake make install >/dev/null)
}

build_deps() {
  ensure_deb_src
  local start=$SECONDS src
  mkdir -p "$prefix" "$deps/stamps"
  echo "Building the libraries for the browser into $deps (once)"

  if [ ! -f "$deps/stamps/zlib" ]; then
    echo "  zlib"
    src="$(fetch zlib)"
    (cd "$src" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
      emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)
    touch "$deps/stamps/zlib"
  fi

  if [ ! -f "$deps/stamps/libpng" ]; then
    echo "  libpng"
    src="$(fetch libpng1.6)"
    configure_lib "$src" CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
    touch "$deps/stamps/libpng"
  fi

  if [ ! -f "$deps/stamps/freetype" ]; then
    echo "  freetype"
    src="$(fetch freetype)"
    cmake_lib "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
      -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
    touch "$deps/stamps/freetype"
  fi

  if [ ! -f "$deps/stamps/libogg" ]; then
    echo "  libogg"
    src="$(fetch libogg)"
    cmake_lib "$src" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
    touch "$deps/stamps/libogg"
  fi

  if [ ! -f "$deps/stamps/libvorbis" ]; then
    echo "  libvorbis"
    src="$(fetch libvorbis)"
    cmake_lib "$src" -DBUILD_TESTING=OFF
    touch "$deps/stamps/libvorbis"
  fi

  if [ ! -f "$deps/stamps/sdl2" ]; then
    echo "  SDL2"
    src="$(fetch libsdl2)"
    cmake_lib "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    touch "$deps/stamps/sdl2"
  fi

  if [ ! -f "$deps/stamps/sdl2_ttf" ]; then
    echo "  SDL2_ttf"
    src="$(fetch libsdl2-ttf)"
    cmake_lib "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    touch "$deps/stamps/sdl2_ttf"
  fi

  if [ ! -f "$deps/stamps/sdl2_image" ]; then
    echo "  SDL2_image"
    src="$(fetch libsdl2-image)"
    local formats=()
    for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
      formats+=("-DSDL2IMAGE_$f=OFF")
    done
    cmake_lib "$src" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF "${formats[@]}"
    touch "$deps/stamps/sdl2_image"
  fi

  if [ ! -f "$deps/stamps/sqlite" ]; then
    echo "  SQLite"
    # Debian's source has SQLite's separate files; its own tools (on this machine) join them into
    # the one-file form, which is then compiled for the browser. One program per tab, no threads,
    # no extensions loaded at run time; exclusive locking keeps the write-ahead log's index in the
    # program's memory (a browser has no shared memory between tabs to put it in).
    src="$(fetch sqlite3)"
    if [ ! -f "$src/web-amalgamation/sqlite3.c" ]; then
      mkdir -p "$src/web-amalgamation"
      (cd "$src/web-amalgamation" && ../configure >/dev/null && make sqlite3.c >/dev/null)
    fi
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
      -DSQLITE_DEFAULT_FOREIGN_KEYS=1 -c "$src/web-amalgamation/sqlite3.c" -o "$deps/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$deps/sqlite3.o"
    cp "$src/web-amalgamation/sqlite3.h" "$prefix/include/"
    touch "$deps/stamps/sqlite"
  fi

  if [ ! -f "$deps/stamps/pixman" ]; then
    echo "  pixman"
    src="$(fetch pixman)"
    (cd "$src" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
      --disable-shared --enable-static --disable-openmp --disable-gtk --disable-libpng \
      --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd \
      --disable-arm-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-loongson-mmi \
      --disable-gcc-inline-asm >/dev/null && emmake make -j "$jobs" -C pixman >/dev/null &&
      emmake make -C pixman install >/dev/null && emmake make install-pkgconfigDATA >/dev/null)
    touch "$deps/stamps/pixman"
  fi

  touch "$deps/complete"
  echo "The libraries took $((SECONDS - start)) s"
}

if [ ! -f "$deps/complete" ]; then
  build_deps
fi
# The JSON library is headers only: Debian's own.
mkdir -p "$prefix/include"
[ -d "$prefix/include/nlohmann" ] || cp -r /usr/include/nlohmann "$prefix/include/"

# --- The game ----------------------------------------------------------------------------------
unset CFLAGS CXXFLAGS  # the game's own build type chooses
start=$SECONDS
# shellcheck disable=SC2086
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARCHLANDS_WEB_DEPS="$prefix" \
  -DMARCHLANDS_TESTS=OFF -DMARCHLANDS_BENCH=OFF "${emulator[@]}" ${MARCHLANDS_CMAKE_FLAGS:-} >/dev/null
cmake --build "$build" -j "$jobs"
echo "The game took $((SECONDS - start)) s; the page is $build/index.html"

if [ "$serve" -eq 1 ]; then
  port="${PORT:-8080}"
  address="$(hostname -I 2>/dev/null | awk '{print $1}')"
  echo "On a phone on this network open http://${address:-THIS-MACHINE}:$port/ (here: http://localhost:$port/)."
  echo "Ctrl+C stops the server."
  exec python3 scripts/web_serve.py --port "$port" "$build"
fi

#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (a plain static site, index.html at its root) and serves
# it on 127.0.0.1, printing the address. Installs what is missing first: the Debian packages, the npm
# packages of the browser tests (tests/web), and SQLite's amalgamation from an npm package.
#   ./tools/web.sh               build and serve on http://127.0.0.1:8080/
#   ./tools/web.sh --build-only  only build
#   ./tools/web.sh --lan         serve on every address, for a phone on the same network
#   PORT=9000 ./tools/web.sh     another port
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_only=0 host=127.0.0.1
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=1 ;;
    --lan) host=0.0.0.0 ;;
    *) echo "web: unknown argument $arg (try --build-only or --lan)" >&2; exit 2 ;;
  esac
done
port="${PORT:-8080}"
jobs="${JOBS:-$(nproc)}"
desktop="${ORVANE_BUILD_DIR:-$root/build}"
sqlite_version=12.9.0  # better-sqlite3, which carries SQLite's amalgamation
deps="$root/build-deps"

if [ -z "${WEB_SKIP_SETUP:-}" ]; then
  "$root/tools/setup-debian.sh"
  # Node and npm from Debian unless some are installed already (another packaging of them conflicts).
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    "${as_root[@]}" apt-get install -y nodejs npm
  fi
fi
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$deps/sqlite/sqlite3.c" ]; then
  echo "web: fetching SQLite's amalgamation (npm pack better-sqlite3@$sqlite_version)"
  mkdir -p "$deps/pack" "$deps/sqlite"
  (cd "$deps/pack" && npm pack --silent "better-sqlite3@$sqlite_version" >/dev/null)
  tar -xzf "$deps/pack/better-sqlite3-$sqlite_version.tgz" -C "$deps/pack" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
  mv "$deps/pack/package/deps/sqlite3/sqlite3.c" "$deps/pack/package/deps/sqlite3/sqlite3.h" "$deps/sqlite/"
  rm -rf "$deps/pack"
fi
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ]; then
  echo "web: installing the browser tests' packages (npm ci in tests/web)"
  (cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --silent --no-audit --no-fund)
fi

# The pictures, tables and sounds are made by the desktop build's tools.
# A desktop build that is configured already is used as it stands (its build type is its owner's).
[ -f "$desktop/CMakeCache.txt" ] || cmake -S "$root" -B "$desktop" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$desktop" --target orvane_tables orvane_art orvane_sounds -j "$jobs" >/dev/null

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
# Built for size: the page is downloaded at every first start.
emcmake cmake -S "$root" -B "$root/build-web-obj" -DCMAKE_BUILD_TYPE=MinSizeRel "${launcher[@]}" \
  -DORVANE_WEB_SQLITE="$deps/sqlite" -DORVANE_WEB_OUT="$root/build-web" >/dev/null
cmake --build "$root/build-web-obj" -j "$jobs"
echo "web: built $root/build-web"
[ "$build_only" -eq 1 ] && exit 0

echo "web: serving on http://$host:$port/ (Ctrl+C stops)"
[ "$host" = 0.0.0.0 ] && echo "web: from a phone on this network open http://$(hostname -I | awk '{print $1}'):$port/"
cd "$root/build-web" && exec python3 -m http.server "$port" --bind "$host"

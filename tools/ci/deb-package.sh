#!/usr/bin/env bash
# The Debian package: dpkg-buildpackage builds it from the tree with Debian's flags (without its checks,
# which the main build runs), lintian reports nothing but what debian/*.lintian-overrides explains, apt-get
# installs it with what it depends on, the installed game tells its version and plays a bot game from
# /usr/games with the resources in /usr/share/games, and apt-get removes every file it brought.
# The compiler runs through ccache with paths taken from the tree: a main build configured with the same
# flags (see README, Packaging) leaves nothing to compile but what differs.
# The package is built in the tree (obj-*/, debian/orvane-match/), and the tree cleaned after as Debian's
# clean step does it, editor backups (*~, *.orig, *.rej, *.bak) included; the files dpkg-buildpackage writes
# beside the tree are moved into a scratch folder at once.
# JOBS sets the build's parallelism (default: all cores). Needs root, or sudo, for apt-get.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
work="$(mktemp -d)"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

fail() { echo "deb-package: $*" >&2; exit 1; }

# The tree is left as it was: the package's build folders go, and the installed package with them.
cleanup() {
  (cd "$root" && debian/rules clean >/dev/null 2>&1) || true
  if dpkg-query -W -f='${Status}' orvane-match 2>/dev/null | grep -q "ok installed"; then
    "${as_root[@]}" apt-get remove -y orvane-match >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

version="$(cd "$root" && dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -q DEB_HOST_ARCH)"
upstream="$(sed -n 's/^project(OrvaneMatch VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ "$version" = "$upstream" ] || fail "debian/changelog says $version, CMakeLists.txt $upstream"

echo "-- dpkg-buildpackage"
started=$(date +%s)
(
  cd "$root"
  # debhelper gives the build a home of its own: the cache is named, or it would start empty each time.
  CCACHE_DIR="$(ccache -k cache_dir)"
  export CCACHE_DIR CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true CMAKE_CXX_COMPILER_LAUNCHER=ccache
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -b --no-sign -Pnocheck >"$work/build.log" 2>&1
) || { tail -40 "$work/build.log" >&2; fail "dpkg-buildpackage failed"; }
for file in "$root"/../orvane-match{,-dbgsym}_"${version}"_"$arch".{deb,buildinfo,changes}; do
  [ -f "$file" ] && mv "$file" "$work/"
done
deb="$work/orvane-match_${version}_$arch.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") was built"
echo "   built in $(( $(date +%s) - started )) s; $(grep -c "^\[ *[0-9]*%\] Building" "$work/build.log" || true) files compiled or taken from the cache"

echo "-- lintian"
lintian --fail-on error,warning --display-info --show-overrides "$work/orvane-match_${version}_$arch.changes" | tee "$work/lintian" \
  || fail "lintian reports an error or a warning"

echo "-- the files in their places"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for file in /usr/games/orvane-match /usr/share/games/orvane-match/resources/Scene/Board.json \
            /usr/share/applications/net.orvane.match.desktop /usr/share/metainfo/net.orvane.match.metainfo.xml \
            /usr/share/man/man6/orvane-match.6.gz /usr/share/icons/hicolor/512x512/apps/net.orvane.match.png; do
  grep -qx "$file" "$work/contents" || fail "the package has no $file"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2 libsqlite3 libpng fonts-noto-cjk; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library ($depends)"
done

echo "-- apt-get install"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$work/install.log" 2>&1 \
  || { cat "$work/install.log" >&2; fail "apt-get could not install the package"; }
game=/usr/games/orvane-match
[ "$("$game" --version)" = "orvane-match $version" ] || fail "the installed game says '$("$game" --version)'"

echo "-- a bot game from the installed files"
mkdir -p "$work/home"
(cd "$work" && env -u XDG_DATA_HOME HOME="$work/home" "$game" --autoplay 1 --seed 5 --bot novice) >"$work/bot" 2>&1 \
  || { cat "$work/bot" >&2; fail "the installed game's bot game failed"; }
grep -q "^game 1" "$work/bot" || { cat "$work/bot" >&2; fail "the bot played no game"; }
# With its installed tables taken away the game misses them: it reads /usr/share/games, not the tree.
resources=/usr/share/games/orvane-match/resources
"${as_root[@]}" mv "$resources/Config" "$resources/Config.away"
(cd "$work" && env -u XDG_DATA_HOME HOME="$work/home" "$game" --headless --frames 10 --data-dir "$work/data") >/dev/null 2>"$work/err" || true
"${as_root[@]}" mv "$resources/Config.away" "$resources/Config"
grep -q "missing" "$work/err" || fail "the installed game does not read its installed resources"

echo "-- apt-get remove"
dpkg-query -L orvane-match >"$work/installed"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y orvane-match >"$work/remove.log" 2>&1 \
  || { cat "$work/remove.log" >&2; fail "apt-get could not remove the package"; }
left=()
while IFS= read -r path; do
  [ -f "$path" ] || [ -L "$path" ] && left+=("$path")
done <"$work/installed"
[ "${#left[@]}" -eq 0 ] || fail "removing the package left ${left[*]}"
[ ! -e /usr/share/games/orvane-match ] || fail "removing the package left /usr/share/games/orvane-match"
dpkg-query -W -f='${Status}' orvane-match 2>/dev/null | grep -q "ok installed" && fail "the package is still installed"
echo "deb-package passed"

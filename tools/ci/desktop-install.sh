#!/usr/bin/env bash
# The installed game: `cmake --install` into a scratch prefix gives a valid menu entry and AppStream file of
# one id, the manual page, the icon in every hicolor size and the resources, and the installed program starts
# from there and reads its own resources.
# ORVANE_BUILD_DIR names the build folder (default: build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

fail() { echo "desktop-install: $*" >&2; exit 1; }

echo "-- install into a scratch prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/orvane-match"
[ -x "$game" ] || fail "no executable at $game"

app_id=net.orvane.match
echo "-- the menu entry and the AppStream data"
entry="$prefix/share/applications/$app_id.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -q "^Exec=orvane-match$" "$entry" || fail "the entry does not start orvane-match"
grep -q "^Icon=$app_id$" "$entry" || fail "the entry names no icon"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream file"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "the AppStream file is not valid"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not the desktop entry's"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "the AppStream file does not launch the desktop entry"

echo "-- the manual page"
manual="$prefix/share/man/man6/orvane-match.6"
[ -f "$manual" ] || fail "no manual page"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "$warnings" >&2; fail "the manual page has formatting faults"; }
# Every flag of --help, with its value, is an entry of the page's options, and the page has no other (a
# short flag shares its line with its text, two spaces on).
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$manual" 2>/dev/null | sed -n '/^OPTIONS/,/^FILES/p' \
  | sed -n 's/^       \(-.*\)$/\1/p' | sed 's/  .*//; s/, -h$//' >"$work/manual-flags"
"$game" --help | sed -n 's/^  \(--[a-z-]*\( [^ ][^ ]*\)\?\).*/\1/p' >"$work/help-flags"
[ -s "$work/help-flags" ] || fail "--help lists no flags"
diff "$work/help-flags" "$work/manual-flags" >&2 || fail "the manual page and --help list different flags"
for section in "EXIT STATUS" FILES CONTROLS; do
  LC_ALL=C.UTF-8 man -l "$manual" 2>/dev/null | grep -q "^$section" || fail "the manual page has no $section"
done

echo "-- the icon in each hicolor size"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  dims="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done

echo "-- the installed game starts and reads its own resources"
resources="$prefix/share/orvane-match/resources"
for folder in Config Image Sound Prefabs Font; do
  [ -d "$resources/$folder" ] || fail "no $folder in the installed resources"
done
(cd "$work" && env -u XDG_DATA_HOME HOME="$work/home" "$game" --headless --frames 120 --seed 1 --data-dir "$work/data") \
  >"$work/out" 2>"$work/err" || { cat "$work/err" >&2; fail "the installed game did not run"; }
grep -E -q "asset == null|table file is missing|no resource folder" "$work/err" \
  && { cat "$work/err" >&2; fail "the installed game misses some of its resources"; }
# With its tables taken away the installed game misses them: it reads the installed folder, not the build's.
mv "$resources/Config" "$work/Config"
(cd "$work" && "$game" --headless --frames 10 --data-dir "$work/data") >/dev/null 2>"$work/err" || true
grep -q "missing" "$work/err" || fail "the installed game does not read its installed resources"
mv "$work/Config" "$resources/Config"

echo "-- the first window fits a 1366 x 768 display"
xvfb-run -a -s "-screen 0 1366x768x24" "$game" --frames 20 --seed 1 --data-dir "$work/window" --screenshot "$work/fit.png" \
  >/dev/null 2>"$work/err" || { cat "$work/err" >&2; fail "the installed game opened no window"; }
dims="$(od -An -tu1 -j16 -N8 "$work/fit.png" | awk '{print $3*256+$4, $7*256+$8}')"
read -r width height <<<"$dims"
[ "$height" -le 720 ] && [ "$height" -ge 600 ] || fail "a ${width}x${height} window does not fit 1366 x 768"
[ $(( width * 16 )) -ge $(( height * 9 - 16 )) ] && [ $(( width * 16 )) -le $(( height * 9 + 16 )) ] \
  || fail "the ${width}x${height} window lost the 9:16 shape"
echo "desktop-install passed"

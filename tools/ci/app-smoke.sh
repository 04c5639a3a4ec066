#!/usr/bin/env bash
# The executable end to end: flags and exit codes, a headless run that writes only into its data
# folder, a corrupt store set aside, the bot's replayable games and a window's screenshot.
# ORVANE_BUILD_DIR names the build folder (default: build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")/app/orvane-match"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "app-smoke: $*" >&2; exit 1; }

# Runs the game in a sandbox: its own home, no XDG variables, its own working folder.
sandboxed() {
  mkdir -p "$work/home" "$work/cwd"
  (cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$work/home" "$game" "$@")
}

expect_status() {
  local want="$1"; shift
  local status=0
  sandboxed "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$want" ] || { cat "$work/err" >&2; fail "'$*' exited $status, expected $want"; }
}

echo "-- flags"
expect_status 0 --help
grep -q -- "--headless" "$work/out" || fail "--help does not list the flags"
expect_status 0 --version
grep -q "^orvane-match [0-9]" "$work/out" || fail "--version prints no version"
for bad in "--bogus" "--frames" "--frames ten" "--seed -1" "--window 12" "--window 0x0" "--autoplay 0" \
           "--headless=yes" "--headless --screenshot x.png"; do
  # shellcheck disable=SC2086
  expect_status 2 $bad
  grep -q "Try 'orvane-match --help'" "$work/err" || fail "'$bad' gives no hint"
done

echo "-- headless run writes only into its data folder"
expect_status 0 --headless --frames 600 --seed 1 --log-file --data-dir "$work/data"
[ -f "$work/data/prefs.sqlite" ] || fail "no store in the data folder"
[ -z "$(ls -A "$work/home")" ] || fail "files appeared in the home folder: $(ls -A "$work/home")"
[ -z "$(ls -A "$work/cwd")" ] || fail "files appeared in the working folder: $(ls -A "$work/cwd")"

echo "-- the default data folder"
rm -rf "$work/home"
expect_status 0 --headless --frames 60
[ -f "$work/home/.local/share/orvane-match/prefs.sqlite" ] || fail "no store in ~/.local/share/orvane-match"
[ "$(ls -A "$work/home")" = ".local" ] || fail "files outside ~/.local/share: $(ls -A "$work/home")"

echo "-- a corrupt store is set aside and the game starts fresh"
mkdir -p "$work/spoiled"
printf 'SQLite format 3\0 and then the disk failed' >"$work/spoiled/prefs.sqlite"
expect_status 0 --headless --frames 120 --data-dir "$work/spoiled"
grep -q "moved aside" "$work/err" || fail "the set-aside is not logged"
ls "$work/spoiled"/prefs.sqlite.corrupt-* >/dev/null 2>&1 || fail "the corrupt file was not kept"
expect_status 0 --headless --frames 60 --data-dir "$work/spoiled"
! grep -q "moved aside" "$work/err" || fail "the fresh store was not readable at the next start"

echo "-- the bot plays 20 games, and replays them by seed"
expect_status 0 --headless --autoplay 20 --seed 1
tail -n 1 "$work/out"
cp "$work/out" "$work/first"
expect_status 0 --headless --autoplay 20 --seed 1
cmp -s "$work/first" "$work/out" || fail "the same seed played different games"

if grep -q "^ORVANE_BUILD_SDL:BOOL=ON" "$(dirname "$game")/../CMakeCache.txt" && [ -n "${DISPLAY:-}" ]; then
  echo "-- a window draws frames and saves a screenshot"
  expect_status 0 --frames 30 --seed 1 --data-dir "$work/window" --screenshot "$work/shot.png"
  [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"
fi
echo "app-smoke passed"

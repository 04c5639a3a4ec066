#!/usr/bin/env bash
# The executable end to end: flags and exit codes, a headless run that writes only into its data
# folder, a corrupt store set aside, a resource folder without the game, complaints said once on the terminal
# and in the log file, tables that cannot make a playable game, one copy of the game per data
# folder, signals that save and quit (headless, in the window, during the bot's and the monkey's runs), the
# bot's replayable games and the same games on the rules alone, the monkey's replayable events, a window's
# screenshot and a watched bot.
# ORVANE_BUILD_DIR names the build folder (default: build/); MONKEY_EVENTS the monkey's events (default 20000).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")"
game="$build/app/orvane-match"
dump="$build/tools/storedump/storedump"
monkey_events="${MONKEY_EVENTS:-20000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "app-smoke: $*" >&2; exit 1; }

# Runs the game in a sandbox: its own home, no XDG variables, its own working folder.
sandboxed() {
  mkdir -p "$work/home" "$work/cwd"
  (cd "$work/cwd" && env -u XDG_DATA_HOME HOME="$work/home" "$game" "$@")
}

# Starts the game in the sandbox in the background (as its own job, so that it receives Ctrl+C); sets $pid.
start_sandboxed() {
  mkdir -p "$work/home" "$work/cwd"
  set -m
  (cd "$work/cwd" && exec env -u XDG_DATA_HOME HOME="$work/home" "$game" "$@") >"$work/out" 2>"$work/err" &
  pid=$!
  set +m
}

# Waits up to 10 s for the background game to end and checks its exit status.
expect_exit() {
  local want="$1" what="$2" status=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "$what did not end within 10 s"; fi
  wait "$pid" || status=$?
  [ "$status" -eq "$want" ] || { cat "$work/err" >&2; fail "$what exited $status, expected $want"; }
}

# The value the store in a data folder holds for a key.
stored() { "$dump" "$1/prefs.sqlite" "$2" | cut -f3 -s; }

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
           "--headless=yes" "--headless --screenshot x.png" "--monkey 0" "--monkey many" "--monkey-trace" \
           "--monkey 5 --autoplay 5" "--monkey 5 --screenshot x.png"; do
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

echo "-- a resource folder without the game stops at once, with one line"
mkdir -p "$work/no-resources"
expect_status 1 --headless --frames 60 --resources "$work/no-resources" --data-dir "$work/unused"
grep -q "holds no game resources" "$work/err" || fail "no word of the missing resources"
[ "$(wc -l <"$work/err")" -eq 1 ] || { cat "$work/err" >&2; fail "more than one line for missing resources"; }

# A resource folder like the game's, of links to it, with the folder given as $2 made of links to its files.
linked_resources() {
  mkdir -p "$1"
  for entry in "$root"/resources/*; do [ "$(basename "$entry")" = "$2" ] || ln -s "$entry" "$1/"; done
  mkdir -p "$1/$2"
  for entry in "$root/resources/$2"/*; do ln -s "$entry" "$1/$2/"; done
}

# Checks that the message was said once on the terminal and once in the data folder's log file.
said_once() {
  local message="$1" data="$2"
  [ "$(grep -cF -- "$message" "$work/err")" -eq 1 ] || { cat "$work/err" >&2; fail "'$message' is not said once on the terminal"; }
  [ "$(cat "$data"/log/log_*.txt 2>/dev/null | grep -cF -- "$message")" -eq 1 ] || fail "'$message' is not written once in the log file"
}

echo "-- a damaged settings file and a missing picture are said once, on the terminal and in the log file"
mkdir -p "$work/complaints"
printf '{"includeAD": false, "showState": {"sha' >"$work/complaints/sdk-settings.json"
linked_resources "$work/no-picture" Image
rm "$work/no-picture/Image/bg.png"
expect_status 0 --headless --frames 120 --log-file --resources "$work/no-picture" --data-dir "$work/complaints"
said_once "sdk-settings.json: is not a JSON object; using the defaults" "$work/complaints"
said_once "Image/bg asset == null pls check the path" "$work/complaints"

echo "-- tables that lost rows refuse the start, say why once and leave the saved game alone"
linked_resources "$work/lost-rows" Config
mkdir -p "$work/lost-rows-source"
grep -v -E '^2[1-5]\s' "$root/tables/NumberLevelDataConfig.tsv" >"$work/lost-rows-source/NumberLevelDataConfig.tsv"
rm "$work/lost-rows/Config/NumberLevelDataConfig"
"$build/tools/tablec/tablec" "$work/lost-rows-source/NumberLevelDataConfig.tsv" "$work/lost-rows/Config/NumberLevelDataConfig" >/dev/null
expect_status 0 --headless --frames 60 --seed 1 --data-dir "$work/kept"
cp "$work/kept/prefs.sqlite" "$work/kept-before"
expect_status 1 --headless --frames 60 --log-file --resources "$work/lost-rows" --data-dir "$work/kept"
said_once "cannot make a playable game: GamePlayCountDataConfig row 3 names no row of NumberLevelDataConfig" "$work/kept"
cmp -s "$work/kept/prefs.sqlite" "$work/kept-before" || fail "a refused start changed the saved game"

echo "-- a second copy of the game on the same data folder says so and leaves the first alone"
start_sandboxed --headless --seed 1 --data-dir "$work/shared"
first=$pid
sleep 1
expect_status 1 --headless --frames 60 --data-dir "$work/shared"
grep -q "another copy of the game is running" "$work/err" || fail "the second copy does not say why it stops"
pid=$first
kill -TERM "$pid"
expect_exit 0 "the first copy, asked to end"

echo "-- SIGINT, SIGTERM and SIGHUP save and quit, headless and during --autoplay and --monkey"
for signal in INT TERM HUP; do
  rm -rf "$work/signalled"
  start_sandboxed --headless --seed 1 --data-dir "$work/signalled"
  sleep 1
  kill -"$signal" "$pid"
  expect_exit 0 "a headless game sent SIG$signal"
  [ -n "$(stored "$work/signalled" Orvane.Game.Match.GAMEPLAYCOUNT)" ] || fail "SIG$signal: the game was not saved"

  rm -rf "$work/signalled"
  start_sandboxed --autoplay 100000 --seed 1 --data-dir "$work/signalled"
  sleep 2
  kill -"$signal" "$pid"
  expect_exit 0 "an --autoplay run sent SIG$signal"
  grep -q "^summary: " "$work/out" || fail "SIG$signal: the bot ended without its summary"
  [ -n "$(stored "$work/signalled" Orvane.Game.Match.SCORE)" ] || fail "SIG$signal: the bot's game was not saved"

  rm -rf "$work/signalled"
  start_sandboxed --monkey 100000000 --seed 1 --data-dir "$work/signalled"
  sleep 2
  kill -"$signal" "$pid"
  expect_exit 0 "a --monkey run sent SIG$signal"
  grep -q "^summary: monkey seed 1: events [1-9]" "$work/out" || fail "SIG$signal: the monkey ended without its summary"
  ! grep -q "^violation:" "$work/out" || { grep "^violation:" "$work/out" >&2; fail "SIG$signal: the monkey found violations"; }
  [ -n "$(stored "$work/signalled" Orvane.Game.Match.GAMEPLAYCOUNT)" ] || fail "SIG$signal: the monkey's game was not saved"
done

for bot in novice casual expert; do
  echo "-- the $bot bot plays 20 games through the screens, and replays them by seed"
  expect_status 0 --headless --autoplay 20 --seed 1 --bot "$bot" --report "$work/report"
  tail -n 1 "$work/out"
  [ "$(wc -l <"$work/report")" -eq 20 ] || fail "the $bot bot reported $(wc -l <"$work/report") games, not 20"
  cp "$work/out" "$work/first"
  rm -f "$work/report"
  expect_status 0 --headless --autoplay 20 --seed 1 --bot "$bot"
  cmp -s "$work/first" "$work/out" || fail "the same seed played different games for the $bot bot"
  if [ "$bot" != expert ]; then
    echo "-- the $bot bot plays the same 20 games on the rules alone, writing nothing"
    rm -rf "$work/home" "$work/cwd"
    TMPDIR="$work/tmp" && mkdir -p "$TMPDIR" && export TMPDIR
    expect_status 0 --autoplay 20 --seed 1 --bot "$bot" --sim
    unset TMPDIR
    # Only the play time differs: the screens measure its sequences, the rules alone add up their durations.
    diff <(sed 's/ minutes [0-9.]*//' "$work/first") <(sed 's/ minutes [0-9.]*//' "$work/out") ||
      fail "the $bot bot's games on the rules alone are not those of the screens"
    [ -z "$(find "$work/home" "$work/cwd" "$work/tmp" -mindepth 1)" ] || fail "the games on the rules alone wrote files"
  fi
done

echo "-- the monkey sends $monkey_events events without a violation, and replays them by seed"
expect_status 0 --monkey "$monkey_events" --seed 1
tail -n 2 "$work/out"
expect_status 0 --monkey 2000 --seed 7
cp "$work/out" "$work/short"
expect_status 0 --monkey 2000 --seed 7
cmp -s "$work/short" "$work/out" || fail "the same seed sent different events"

if grep -q "^ORVANE_BUILD_SDL:BOOL=ON" "$(dirname "$game")/../CMakeCache.txt" && [ -n "${DISPLAY:-}" ]; then
  echo "-- a window draws frames and saves a screenshot"
  expect_status 0 --frames 30 --seed 1 --data-dir "$work/window" --screenshot "$work/shot.png"
  [ "$(head -c 8 "$work/shot.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the screenshot is no PNG"

  echo "-- a second copy started in a window also says so in a desktop message box"
  start_sandboxed --headless --seed 1 --data-dir "$work/shared"
  first=$pid
  sleep 1
  start_sandboxed --seed 1 --data-dir "$work/shared"
  second=$pid
  shown=0
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Orvane Match"' && { shown=1; break; }
    sleep 0.1
  done
  kill -0 "$second" 2>/dev/null || { cat "$work/err" >&2; fail "the second copy in a window ended without waiting on its message box"; }
  kill -KILL "$second"
  wait "$second" 2>/dev/null || true
  [ "$shown" -eq 1 ] || fail "the second copy in a window shows no message box"
  grep -q "another copy of the game is running" "$work/err" || fail "the second copy in a window does not say why on the terminal"
  pid=$first
  kill -TERM "$pid"
  expect_exit 0 "the first copy, asked to end"

  echo "-- a watched bot plays in the window until it is told to quit, and reports the game as stopped"
  start_sandboxed --autoplay 1 --seed 1 --bot novice --watch --pace 0.1
  sleep 4
  kill -TERM "$pid"
  expect_exit 0 "a watched bot sent SIGTERM"
  grep -q "^game 1 seed 1: novice .*(stopped before game over)$" "$work/out" || fail "the watched bot's game line is missing"
  ! grep -q "^error:" "$work/out" || { grep "^error:" "$work/out" >&2; fail "the watched bot found faults"; }

  echo "-- a window sent SIGINT, SIGTERM or SIGHUP saves and quits"
  for signal in INT TERM HUP; do
    rm -rf "$work/window-signalled"
    start_sandboxed --seed 1 --data-dir "$work/window-signalled"
    sleep 2
    kill -"$signal" "$pid"
    expect_exit 0 "a window sent SIG$signal"
    [ -n "$(stored "$work/window-signalled" Orvane.Game.Match.GAMEPLAYCOUNT)" ] || fail "SIG$signal: the window's game was not saved"
  done
fi
echo "app-smoke passed"

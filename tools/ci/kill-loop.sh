#!/usr/bin/env bash
# The game killed again and again on one data folder: the monkey plays headless and is sent SIGKILL at a
# random moment, then started again on the same folder, KILLS times. After every kill the store passes
# SQLite's integrity check and holds the last save the run reported (a kill loses at most the move in
# progress, never a save); every start after a kill resumes exactly the stored board, with no repair of a
# saved cell and no set-aside store, and its monkey finds no violation. A last start plays to its end.
# KILLS (default 20) and SEED (default 1) tune it; ORVANE_BUILD_DIR names the build folder (default: build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")"
game="$build/app/orvane-match"
dump="$build/tools/storedump/storedump"
kills="${KILLS:-20}"
seed="${SEED:-1}"
work="$(mktemp -d)"
data="$work/data"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "kill-loop: $*" >&2; exit 1; }
RANDOM="$seed"

# The board a store file holds, in the monkey's one-line form: each cell's saved text, "." for an empty one.
stored_board() {
  local keys=()
  for i in $(seq 0 24); do keys+=("Map_EndlessGame_index$i"); done
  "$dump" "$1" "${keys[@]}" | awk -F'\t' '
    /^Map_EndlessGame_index/ { sub("Map_EndlessGame_index", "", $1); cell[$1] = $3 }
    END { for (i = 0; i < 25; i++) printf "%s%s", (i ? " " : ""), ((i in cell) && cell[i] != "" ? cell[i] : "."); print "" }'
}

# The board the first start of a run resumed (printed before the start's own line), or nothing.
first_resumed() { awk '/^event [0-9]*: start 1:/ { exit } sub(/^event [0-9]*: resumed: /, "") { print; exit }' "$1"; }

# What a run printed: its violations, and the repairs or set-asides its start logged.
check_run() {
  local what="$1" out="$2" err="$3"
  if grep -q "^violation:" "$out"; then grep "^violation:" "$out" | head -5 >&2; fail "$what: the monkey found violations"; fi
  if grep -E -q "saved cell|moved aside|WAITFORCHECK|GameState error|Comb error|AUTO error" "$err"; then
    grep -E "saved cell|moved aside|WAITFORCHECK|GameState error|Comb error|AUTO error" "$err" | head -5 >&2
    fail "$what: the store needed repair at start"
  fi
}

mkdir -p "$data"
expected=""    # the board the store held after the last kill
restarts=0     # starts after a kill that reached the game and were checked
early=0        # runs killed while still starting
resumes=0      # of the restarts, those that resumed a game in play (the others began a new game)
for kill in $(seq "$kills"); do
  "$game" --monkey 100000000 --seed $((seed * 100000 + kill)) --monkey-trace --data-dir "$data" \
    >"$work/out" 2>"$work/err" &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  sleep $((RANDOM % 3))
  kill -KILL "$pid" 2>/dev/null || fail "kill $kill: the game had ended before it was killed ($(tail -n 3 "$work/out"))"
  wait "$pid" 2>/dev/null || true
  pid=""

  check_run "kill $kill" "$work/out" "$work/err"
  if [ -n "$expected" ]; then
    resumed="$(first_resumed "$work/out")"
    if grep -q "^event [0-9]*: start 1:" "$work/out"; then
      [ -z "$resumed" ] || [ "$resumed" = "$expected" ] ||
        fail "kill $kill: the start resumed another board than the store held"$'\n'"  stored:  $expected"$'\n'"  resumed: $resumed"
      restarts=$((restarts + 1))
      [ -n "$resumed" ] && resumes=$((resumes + 1))
    else
      early=$((early + 1))
    fi
  fi

  "$dump" "$data/prefs.sqlite" >"$work/dump" || fail "kill $kill: the store fails SQLite's integrity check ($(head -n 1 "$work/dump"))"
  [ "$(head -n 1 "$work/dump")" = "integrity: ok" ] || fail "kill $kill: $(head -n 1 "$work/dump")"
  board="$(stored_board "$data/prefs.sqlite")"
  # The file holds the last save the run saw reach it, or one made in the instant before the kill that it had
  # no time to report; never an earlier one.
  mapfile -t saves < <(sed -n 's/^event [0-9]*: saved: //p' "$work/out")
  if [ "${#saves[@]}" -gt 0 ] && [ "$board" != "${saves[-1]}" ]; then
    for earlier in "${saves[@]}"; do
      [ "$earlier" = "$board" ] && fail "kill $kill: the store went back to an earlier save"$'\n'"  last save: ${saves[-1]}"$'\n'"  stored:    $board"
    done
  fi
  expected="$board"
done

# A last start resumes the stored board and plays a short monkey to its end.
status=0
"$game" --monkey 300 --seed "$seed" --monkey-trace --data-dir "$data" >"$work/out" 2>"$work/err" || status=$?
check_run "the last start" "$work/out" "$work/err"
[ "$status" -eq 0 ] || { tail -n 5 "$work/out" >&2; fail "the last start exited $status"; }
resumed="$(first_resumed "$work/out")"
[ -z "$resumed" ] || [ "$resumed" = "$expected" ] || fail "the last start resumed another board than the store held"
restarts=$((restarts + 1))
echo "kill-loop passed: $kills kills, $restarts consistent restarts ($resumes resumed the stored game in play," \
  "$early more runs were killed while starting)"

#!/usr/bin/env bash
# Whole games under AddressSanitizer and UndefinedBehaviorSanitizer: the headless test programs of the game
# (the engine, spine, board, rules and table tests run in spine-hardening.sh and config-hardening.sh), then the
# monkey and the bot on the game itself. It shares the spine hardening's build folder, build-spine-sanitize/,
# configured alike, so the game is compiled with the sanitizers once for both.
# MONKEY_EVENTS (default 3000) events for each of the SEEDS (default "1"), BOT_GAMES (default 2) games for
# each seed, PARALLEL (seeds played side by side, default 1), TESTS=0 to leave out the test programs,
# SANITIZE_BUILD_DIR (another folder configured alike) and JOBS (default: all cores) tune it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="${SANITIZE_BUILD_DIR:-$root/build-spine-sanitize}"
events="${MONKEY_EVENTS:-3000}"
games="${BOT_GAMES:-2}"
seeds="${SEEDS:-1}"
parallel="${PARALLEL:-1}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "sanitize-games: $*" >&2; exit 1; }

source "$root/tools/ci/lib/sanitize-build.sh"
sanitize_configure "$build"
mapfile -t tests < <(cmake --build "$build" --target help | grep -oE '(^|[ .])test_[a-z]+(:|$)' | tr -d ' .:' |
  grep -v -x -e test_engine -e test_core -e test_board -e test_rules -e test_config | sort -u)
targets=(orvane-match)
[ "${TESTS:-1}" = 0 ] || targets+=("${tests[@]}")
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

# A sanitizer's report in a run's error output, or an exit by signal (the sanitizers abort on a report).
clean() {
  local what="$1" status="$2" err="$3"
  if grep -E -q "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|UndefinedBehavior|Leak)Sanitizer" "$err"; then
    grep -E -A30 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$err" | head -n 60 >&2
    fail "$what: the sanitizers reported"
  fi
  [ "$status" -lt 128 ] || { tail -n 20 "$err" >&2; fail "$what: ended by signal $((status - 128))"; }
}

if [ "${TESTS:-1}" != 0 ]; then
  echo "== ${tests[*]} under the sanitizers, $jobs at a time"
  mkdir "$work/tests"
  run_parallel "$jobs" "$work/tests" "${tests[@]/#/$build/tests/}" || fail "a test program failed or the sanitizers reported"
fi

# One seed's monkey and bot games under the sanitizers; their counts go to $work/<seed>.games.
play_seed() {
  local seed="$1" out="$work/$seed.out" err="$work/$seed.err" status monkey_games bot_games
  echo "== the monkey, $events events, seed $seed, under the sanitizers"
  status=0
  "$build/app/orvane-match" --monkey "$events" --seed "$seed" >"$out" 2>"$err" || status=$?
  clean "the monkey of seed $seed" "$status" "$err"
  grep "^violation:" "$out" | head -n 10 >&2 || true
  [ "$status" -eq 0 ] || fail "the monkey of seed $seed exited $status"
  tail -n 2 "$out"
  monkey_games=$(sed -n 's/^summary: monkey .* games \([0-9]*\) .*/\1/p' "$out")

  echo "== the bot, $games games, seed $seed, under the sanitizers"
  status=0
  "$build/app/orvane-match" --autoplay "$games" --seed "$seed" >"$out" 2>"$err" || status=$?
  clean "the bot of seed $seed" "$status" "$err"
  # The bot's own verdict on its games is the app smoke test's business; here only the sanitizers judge.
  grep -q "^summary: " "$out" || { tail -n 20 "$err" >&2; fail "the bot of seed $seed ended without its summary"; }
  tail -n 1 "$out"
  bot_games=$(grep -c "^game [0-9]* seed" "$out" || true)
  echo "$monkey_games $bot_games" >"$work/$seed.games"
}

if [ "$parallel" -le 1 ]; then
  for seed in $seeds; do play_seed "$seed"; done
else
  # Each seed prints into a log of its own, shown when all have ended.
  running=0
  failed=0
  for seed in $seeds; do
    if [ "$running" -ge "$parallel" ]; then wait -n || failed=1; running=$((running - 1)); fi
    play_seed "$seed" >"$work/$seed.log" 2>&1 &
    running=$((running + 1))
  done
  while [ "$running" -gt 0 ]; do wait -n || failed=1; running=$((running - 1)); done
  for seed in $seeds; do cat "$work/$seed.log"; done
  [ "$failed" -eq 0 ] || fail "a seed failed, see above"
fi
read -r monkey_games bot_games < <(cat "$work"/*.games | awk '{ m += $1; b += $2 } END { print m, b }')
echo "sanitize-games passed: $monkey_games monkey games and $bot_games bot games without a report"

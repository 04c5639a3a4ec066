#!/usr/bin/env bash
# The engine, the application spine, the board and the rules under AddressSanitizer and
# UndefinedBehaviorSanitizer: the engine tests (sequences, tweens, handles, store, events), the spine
# tests (start-up, profile, pools, logging), and the board and rules tests, whose sequences and tween
# completions hold pointers to the objects they animate. Built at -O1: quick to build, and fast enough
# for sanitize-games.sh to run whole games from the same build folder, build-spine-sanitize/, where
# config-hardening.sh builds the table reader's tests.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build-spine-sanitize"

cmake -S "$root" -B "$build" -DORVANE_SANITIZE=ON -DORVANE_BUILD_SDL=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
suites=(test_engine test_core test_board test_rules)
targets=("${suites[@]}")
# The tests use the generated sounds and pictures (the game builds its tables); make them here only when no build has yet.
[ -d "$root/resources/Sound" ] || targets+=(orvane_sounds)
[ -d "$root/resources/Image" ] || targets+=(orvane_art)
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every suite runs, so one report names all that fail.
failed=()
for suite in "${suites[@]}"; do "$build/tests/$suite" --gtest_brief=1 || failed+=("$suite"); done
if [ ${#failed[@]} -gt 0 ]; then
  echo "spine hardening failed in: ${failed[*]}"
  exit 1
fi
echo "spine hardening passed"

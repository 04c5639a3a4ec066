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

source "$root/tools/ci/lib/sanitize-build.sh"
sanitize_configure "$build"
suites=(test_engine test_core test_board test_rules)
targets=("${suites[@]}")
# The tests use the generated sounds and pictures (the game builds its tables); make them here only when no build has yet.
[ -d "$root/resources/Sound" ] || targets+=(orvane_sounds)
[ -d "$root/resources/Image" ] || targets+=(orvane_art)
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
# Every suite runs, so one report names all that fail.
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
run_parallel "$jobs" "$logs" "${suites[@]/#/$build/tests/}" || { echo "spine hardening failed"; exit 1; }
echo "spine hardening passed"

#!/usr/bin/env bash
# The engine and the application spine under AddressSanitizer and UndefinedBehaviorSanitizer: the
# engine tests (sequences, tweens, handles, store, events) and the spine tests (start-up, profile,
# pools, logging). Built at -O1, quick to build and fast enough for sanitize-games.sh to run whole games
# from the same build folder: build-spine-sanitize/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build-spine-sanitize"

cmake -S "$root" -B "$build" -DORVANE_SANITIZE=ON -DORVANE_BUILD_SDL=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
targets=(test_engine test_core)
# The spine tests use the generated sounds and pictures; make them here only when no build has yet.
[ -d "$root/resources/Sound" ] || targets+=(orvane_sounds)
[ -d "$root/resources/Image" ] || targets+=(orvane_art)
cmake --build "$build" --target "${targets[@]}" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/test_engine" --gtest_brief=1
"$build/tests/test_core" --gtest_brief=1
echo "spine hardening passed"

#!/usr/bin/env bash
# Hardening of the table reader: (a) the config tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, (b) the libFuzzer target built with clang and run for a short time
# from the real table files. Build folders: build-config-sanitize/ and build-config-fuzz/.
# FUZZ_SECONDS (default 60) and JOBS (default: all cores) tune it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
sanitize_dir="$root/build-config-sanitize"
fuzz_dir="$root/build-config-fuzz"

echo "== config tests under ASan and UBSan"
cmake -S "$root" -B "$sanitize_dir" -DORVANE_SANITIZE=ON -DORVANE_BUILD_SDL=OFF >/dev/null
cmake --build "$sanitize_dir" --target test_config -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$sanitize_dir/tests/test_config" --gtest_brief=1

echo "== table reader fuzzing for ${fuzz_seconds}s"
cmake -S "$root" -B "$fuzz_dir" -DCMAKE_CXX_COMPILER=clang++ -DORVANE_FUZZ=ON -DORVANE_SANITIZE=ON \
  -DORVANE_BUILD_SDL=OFF >/dev/null
cmake --build "$fuzz_dir" --target fuzz_tables orvane_tables -j "$jobs"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
for file in "$root"/tests/data/nrbf/*Config; do cp "$file" "$corpus/formatter-$(basename "$file")"; done
cp "$root"/resources/Config/* "$corpus"/
"$fuzz_dir/tools/fuzz/fuzz_tables" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 "$corpus"
echo "config hardening passed"

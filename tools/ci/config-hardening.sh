#!/usr/bin/env bash
# Hardening of the table reader: (a) the config tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, in the spine hardening's build folder, build-spine-sanitize/, configured alike
# (the libraries they link are compiled there once for all the sanitizer runs), (b) the libFuzzer target
# built with clang in build-config-fuzz/ and run for a short time from the real table files.
# FUZZ_SECONDS (default 60), FUZZ_JOBS (fuzzing processes side by side on one corpus, default 1; their
# executions are added up at the end) and JOBS (default: all cores) tune it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${JOBS:-$(nproc)}"
fuzz_seconds="${FUZZ_SECONDS:-60}"
fuzz_jobs="${FUZZ_JOBS:-1}"
sanitize_dir="$root/build-spine-sanitize"
fuzz_dir="$root/build-config-fuzz"

echo "== config tests under ASan and UBSan"
source "$root/tools/ci/lib/sanitize-build.sh"
sanitize_configure "$sanitize_dir"
cmake --build "$sanitize_dir" --target test_config -j "$jobs"
"$sanitize_dir/tests/test_config" --gtest_brief=1

echo "== table reader fuzzing for ${fuzz_seconds}s"
# libFuzzer reports crashes and leaks itself.
unset ASAN_OPTIONS UBSAN_OPTIONS
cmake -S "$root" -B "$fuzz_dir" -DCMAKE_CXX_COMPILER=clang++ -DORVANE_FUZZ=ON -DORVANE_SANITIZE=ON \
  -DORVANE_BUILD_SDL=OFF >/dev/null
cmake --build "$fuzz_dir" --target fuzz_tables orvane_tables -j "$jobs"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
corpus="$work/corpus"
mkdir "$corpus"
for file in "$root"/tests/data/nrbf/*Config; do cp "$file" "$corpus/formatter-$(basename "$file")"; done
cp "$root"/resources/Config/* "$corpus"/
fuzz=("$fuzz_dir/tools/fuzz/fuzz_tables" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048
  -max_len=65536 -print_final_stats=1)
if [ "$fuzz_jobs" -le 1 ]; then
  "${fuzz[@]}" "$corpus"
else
  # Each process writes its own log (fuzz-N.log) in the folder it starts in; a crash's input stays here.
  status=0
  (cd "$work" && "${fuzz[@]}" -jobs="$fuzz_jobs" -workers="$fuzz_jobs" -artifact_prefix="$PWD/" "$corpus") ||
    status=$?
  failed="$(grep -E -l "ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer)|runtime error:" "$work"/fuzz-*.log || true)"
  if [ "$status" -ne 0 ] || [ -n "$failed" ]; then
    for log in ${failed:-"$work"/fuzz-*.log}; do echo "-- $(basename "$log")" >&2; tail -n 40 "$log" >&2; done
    echo "config-hardening: the fuzzer failed" >&2
    exit 1
  fi
  for log in "$work"/fuzz-*.log; do echo "$(basename "$log"): $(grep -E "^Done [0-9]+ runs" "$log")"; done
  awk '/^stat::number_of_executed_units:/ { runs += $2 } END { print "fuzzing: " runs " executions in all" }' \
    "$work"/fuzz-*.log
fi
echo "config hardening passed"

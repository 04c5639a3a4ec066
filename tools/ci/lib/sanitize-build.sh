# Sourced by the sanitizer checks: they share one build folder, configured alike, so the game is compiled
# with AddressSanitizer and UndefinedBehaviorSanitizer once for all of them. -O1 builds quickly and runs
# whole games fast enough; sources are compiled in batches (unity build), which roughly halves the time.
# Defines sanitize_configure DIR and run_parallel JOBS LOGDIR COMMAND...; sets the sanitizers' options.

sanitize_configure() {
  cmake -S "$root" -B "$1" -DORVANE_SANITIZE=ON -DORVANE_BUILD_SDL=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_UNITY_BUILD=ON >/dev/null
}

# Runs each of the given test programs, JOBS at a time, each into a log of its own; prints the logs of
# those that failed and returns 1 if any did. Leak checks and UB reports stop a program at once.
run_parallel() {
  local jobs="$1" logs="$2" failed=()
  shift 2
  local -A pids=()
  for program in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    "$program" --gtest_brief=1 >"$logs/$(basename "$program").log" 2>&1 &
    pids[$program]=$!
  done
  for program in "$@"; do
    wait "${pids[$program]}" || failed+=("$program")
  done
  for program in "${failed[@]}"; do
    echo "-- $(basename "$program") failed:"
    tail -n 60 "$logs/$(basename "$program").log"
  done
  [ ${#failed[@]} -eq 0 ]
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1

#!/usr/bin/env bash
# Measures the game against the floor (bench/floor.cpp: an empty SDL2 window that clears and presents) side by
# side, under one Xvfb, as a player runs it (no driver variable), alternating the two programs run after run,
# and prints the medians with their ratios: exec to the end of the first present and peak resident memory (at
# 540 x 960 and 1080 x 1920), CPU per frame while a block is dragged, the press to the present that shows it,
# the longest frame interval while dragging, and CPU and wake-ups while the window is left alone, for a
# returning profile and a new one (the tutorial's hand).
#
#   tools/perf-compare.sh [--runs N] [--idle SECONDS] [--idle-only] [--drag-seconds SECONDS] [--software-gl] [--build DIR] [--keep DIR]
#
# --software-gl runs both with LIBGL_ALWAYS_SOFTWARE=1. --idle 600 checks a window left alone for ten minutes;
# --idle-only measures only the windows left alone (both profiles), for a quick look.
# The raw figures of every run are kept in DIR with --keep. Pin it to cores no other job uses (taskset).
# Needs Xvfb and xdotool (apt-get install xvfb xdotool).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=5 idle=30 drag=5 build="$root/build" keep="" softwaregl=0 idleonly=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --idle) idle="$2"; shift 2 ;;
    --drag-seconds) drag="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --software-gl) softwaregl=1; shift ;;
    --idle-only) idleonly=1; shift ;;
    *) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "perf-compare: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
done

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target orvane-match orvane-floor orvane-perfprobe -j4 >/dev/null
game="$build/app/orvane-match" floor="$build/bench/orvane-floor" probe="$build/bench/orvane-perfprobe"

work="$(mktemp -d /tmp/orvane-perf-XXXXXX)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.txt "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# One screen larger than the largest window, so that neither program has its window shrunk to fit.
Xvfb -displayfd 3 -screen 0 1280x2048x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
if [ "$softwaregl" = 1 ]; then export LIBGL_ALWAYS_SOFTWARE=1; else unset LIBGL_ALWAYS_SOFTWARE; fi

# The game starts from the same profile every run, past the tutorial as the bot leaves it, and with the same
# seed the same new game: the drag presses on its lone block in the middle column.
"$game" --headless --autoplay 1 --seed 1 --data-dir "$work/template" >/dev/null 2>&1 || true
# A returning player has opened the window before: the data folder keeps the pictures decoded then (the new
# profile starts without them, and keeps them for its next start).
cp -r "$work/template" "$work/opened"
"$game" --data-dir "$work/opened" --seed 1 --window 540x960 --frames 3 >/dev/null 2>&1 || true
cp -r "$work/opened/cache" "$work/template/" 2>/dev/null || true

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
measure() {  # name profile window probe-options... (the floor runs the same way for either profile)
  local name="$1" profile="$2" window="$3"; shift 3
  local command=("$floor" --window "$window")
  if [ "$name" = game ]; then
    rm -rf "$work/data" && mkdir -p "$work/data"
    [ "$profile" = returning ] && cp -r "$work/template/." "$work/data/"
    command=("$game" --data-dir "$work/data" --seed 1 --window "$window")
  fi
  "$probe" "$@" -- "${command[@]}" 2>/dev/null | sed "s/^/$profile $window /" >>"$work/$name.txt"
}
for run in $(seq "$runs"); do
  echo "perf-compare: run $run of $runs" >&2
  for name in game floor; do
    if [ "$idleonly" = 1 ]; then
      measure "$name" returning 540x960 --settle 1 --idle "$idle"
    else
      measure "$name" returning 540x960 --settle 1 --idle "$idle" --drag 270,508 --radius 40 --drag-seconds "$drag"
      measure "$name" returning 1080x1920 --settle 2 --drag 540,1016 --radius 80 --drag-seconds "$drag"
    fi
    measure "$name" new 540x960 --settle 1 --idle "$idle"
  done
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

median() {  # name profile window figure
  awk -v p="$2" -v w="$3" -v f="$4" '$1 == p && $2 == w && $3 == f { print $4 }' "$work/$1.txt" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
row() {  # label profile window figure goal
  local f g
  f="$(median floor "$2" "$3" "$4")" g="$(median game "$2" "$3" "$4")"
  awk -v l="$1" -v f="$f" -v g="$g" -v goal="$5" 'BEGIN {
    r = (f + 0 > 0 && g != "-") ? sprintf("%.2fx", g / f) : "-"
    printf "%-56s %10s %10s %8s   %s\n", l, f, g, r, goal }'
}
echo
printf '%-56s %10s %10s %8s   %s\n' "median of $runs runs$([ "$softwaregl" = 1 ] && echo ', LIBGL_ALWAYS_SOFTWARE=1')" floor game ratio goal
for window in $([ "$idleonly" = 1 ] || echo 540x960 1080x1920); do
  row "exec -> end of first present, $window (ms)" returning "$window" first_present_ms "<= 1.0x"
  row "peak RSS, $window (MiB)" returning "$window" peak_rss_mib "<= 0.7x"
  row "CPU per frame, block dragged, $window (ms)" returning "$window" drag_cpu_ms_per_frame "<= 0.3x"
  row "first press -> present showing it, $window (ms)" returning "$window" press_to_present_ms "<= 2x"
  row "longest frame interval while dragging, $window (ms)" returning "$window" drag_longest_interval_ms "<= 20 ms"
done
for profile in returning new; do
  row "CPU over ${idle} s left alone, $profile profile (%)" "$profile" 540x960 idle_cpu_percent "<= 1 %"
  row "wake-ups a second left alone, $profile profile" "$profile" 540x960 idle_wakeups_per_s ""
  row "frames drawn while left alone, $profile profile" "$profile" 540x960 idle_presents ""
done
echo "load average (1, 5, 15 min) before: $load_before, after: $load_after, on $(nproc) cores"
# Too few frames while dragging means the press missed the block and nothing moved.
for window in $([ "$idleonly" = 1 ] || echo 540x960 1080x1920); do
  frames="$(median game returning "$window" drag_frames)"
  awk -v f="$frames" -v d="$drag" 'BEGIN { exit !(f == "-" || f < d * 20) }' &&
    echo "perf-compare: warning: the game drew only $frames frames during the drag at $window; did the press miss the block?" >&2
done
exit 0

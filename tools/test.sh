#!/usr/bin/env bash
# Installs what is missing, builds everything in build/, runs every test under a virtual display,
# then the checks in tools/ci/ (the executable's smoke runs and the hardening builds).
# JOBS sets the build's parallelism (default: all cores).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${JOBS:-$(nproc)}"
build="$root/build"
started=$(date +%s)

"$root/tools/setup-debian.sh"

echo "== build"
# Sources are compiled in batches (a unity build), which takes half the time, with the Debian package's flags
# and through ccache with paths taken from the tree, so the package's own build later finds every object made.
flags="$(cd "$root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
(
  eval "$flags"
  CXXFLAGS="$CXXFLAGS $CPPFLAGS" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
)
CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true cmake --build "$build" -j "$jobs"

echo "== tests"
(cd "$build" && xvfb-run -a ctest --output-on-failure -j2)

echo "   ($(( $(date +%s) - started )) s so far)"

for script in "$root"/tools/ci/*.sh; do
  echo "== $(basename "$script")"
  step=$(date +%s)
  ORVANE_BUILD_DIR="$build" JOBS="$jobs" xvfb-run -a bash "$script"
  echo "   ($(basename "$script"): $(( $(date +%s) - step )) s)"
done

echo "all tests passed in $(( $(date +%s) - started )) s"

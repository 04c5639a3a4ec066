#!/usr/bin/env bash
# The game in a real browser: builds the page (tools/web.sh --build-only), takes the desktop build's frame
# of seed 7, and runs the browser tests of tests/web (the game in the page, and the page as a phone app) in
# Debian's Chromium, headless, on a loopback server.
# ORVANE_BUILD_DIR is the desktop build (default build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${ORVANE_BUILD_DIR:-$root/build}"
export ORVANE_BUILD_DIR="$build"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

start=$(date +%s)
"$root/tools/web.sh" --build-only
built=$(date +%s)

cmake --build "$build" --target orvane-match -j "$(nproc)" >/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/app/orvane-match" --screenshot "$scratch/desktop.png" --frames 30 --lang zh \
  --seed 7 --window 540x960 --data-dir "$scratch/data" 2>/dev/null

cd "$root/tests/web"
# One file at a time: each runs a browser of its own.
WEB_ROOT="$root/build-web" DESKTOP_FRAME="$scratch/desktop.png" node --test --test-concurrency=1 page.test.mjs phone.test.mjs
echo "web: page built in $((built - start)) s, browser tests passed in $(($(date +%s) - built)) s"

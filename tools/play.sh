#!/usr/bin/env bash
# Installs what is missing, builds the game in build/ and starts it in a window.
# Arguments are passed to the game, e.g. ./tools/play.sh --debug-overlay
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup-debian.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target orvane-match -j "$(nproc)"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "play: no display found (DISPLAY is not set); the game needs a desktop session, or try --headless" >&2
fi
exec "$root/build/app/orvane-match" "$@"

#!/usr/bin/env bash
# The page's performance against its floor page, in one headless Chromium (bench/web/web-perf.mjs): builds
# the page (tools/web.sh --build-only, which builds the floor beside it), then measures both in turn and
# prints the table of medians. The arguments go to the script:
#   ./tools/web-perf.sh                          3 runs, 30 s left alone
#   ./tools/web-perf.sh --runs 5 --markdown perf.md
#   ./tools/web-perf.sh --runs 1 --idle 3 --hidden 1 --drag-frames 30    a quick look
#   ./tools/web-perf.sh --runs 9 --first-only 1    only the first frame and the sizes
#   ./tools/web-perf.sh --only idle              only the figures left alone (and the first frame)
# Pin it to cores no other job uses, as the figures are times: taskset -c 0,1 ./tools/web-perf.sh
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -n "${WEB_PERF_SKIP_BUILD:-}" ] || "$root/tools/web.sh" --build-only >/dev/null
exec node "$root/bench/web/web-perf.mjs" --root "$root/build-web" "$@"

#!/usr/bin/env bash
# Checks the naming rule of docs/naming.md (tools/ci/naming.py) on the tree's own code; the names the game's
# design gives are listed in tools/ci/naming-allow.txt. It first checks itself: a tree made up for it passes,
# and each of the planted faults is caught.
# Usage: naming.sh [root]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$(cd "$here/../.." && pwd)}"
check() { python3 "$here/naming.py" "$@"; }

self_test() {
  local tree
  tree="$(mktemp -d)"
  trap 'rm -rf "$tree"' RETURN
  mkdir -p "$tree/game"
  cat > "$tree/game/Clean.h" <<'CPP'
#pragma once
#include <functional>
#include <vector>
struct sqlite3;
namespace {
const char* gLast = nullptr;
constexpr int kLimit = 3;
}  // namespace
class Board {
public:
    Board() : mCells{1, 2}, mSize(2) {}
    static constexpr int kCells = 25;
    static int sMade;
    int size() const { return mSize; }
    const int& cell(int index) const { return mCells[index]; }
    void Place(int index, int level);
    std::function<void(int)> onPlace;
    std::vector<int> (*pack)(const Board& board);
    bool await_ready() const noexcept { return true; }

private:
    std::vector<int> mCells;
    int mSize = 0;
};
CPP
  check "$tree" >/dev/null || { echo "naming self-test: the clean tree fails"; check "$tree"; return 1; }
  local -a faults=(
    "class Board { int size = 0; };|Board::size"
    "class Board { public: int Size = 0; };|Board::Size"
    "namespace { int last = 0; }|::last"
    "constexpr int limit = 3;|::limit"
    "class Board { static int made; };|Board::made"
    "void place_block(int index);|::place_block"
    "class board_view {};|::board_view"
  )
  local fault code name
  for fault in "${faults[@]}"; do
    code="${fault%|*}"
    name="${fault#*|}"
    printf '%s\n' "$code" > "$tree/game/Fault.h"
    if ! grep -qF ": $name:" <<<"$(check "$tree" || true)"; then
      echo "naming self-test: the planted fault $name is not caught"
      return 1
    fi
  done
  echo "naming self-test passed: a clean tree passes and each of ${#faults[@]} planted faults is caught"
}

self_test
check --allow "$here/naming-allow.txt" "$root" engine config core rules board ui platform progression game app tools tests bench
echo "naming holds"

#!/usr/bin/env bash
# The game started on stores in trouble, on real files and disks: a damaged index, a table whose key may
# repeat, a read-only file, a read-only folder, a store locked by another process and a full disk. In every case the saved game is
# kept and the game says so. The read-only folder and the full disk need a small tmpfs, so root; without
# it they are skipped (the unit tests simulate both at SQLite's file layer). ORVANE_BUILD_DIR names the
# build folder (default: build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")"
game="$build/app/orvane-match"
dump="$build/tools/storedump/storedump"
work="$(mktemp -d)"
mounts=()
cleanup() {
  for mount in "${mounts[@]}"; do umount "$mount" 2>/dev/null || true; done
  chattr -i "$work"/*/prefs.sqlite 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "store-faults: $*" >&2; exit 1; }

# Runs the game headless on a data folder; $status, $work/err.
play() {
  local data="$1"; shift
  status=0
  "$game" --headless --seed 1 --data-dir "$data" "$@" >"$work/out" 2>"$work/err" || status=$?
}

# A data folder with a game in progress: a score, a board, props.
saved_game() {
  play "$1" --frames 600
  [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "the first run on $1 failed"; }
  "$dump" "$1/prefs.sqlite" >/dev/null || fail "the first run left no sound store in $1"
}

expect_said() { grep -q "$1" "$work/err" || { cat "$work/err" >&2; fail "$2: the game does not say '$1'"; }; }

# Runs SQL statements (one an argument) on a store with the tool at hand, printing the rows of each.
sql() {
  local store="$1"; shift
  if command -v python3 >/dev/null; then
    python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1], isolation_level=None)
for statement in sys.argv[2:]:
    for row in c.execute(statement): print(*row, sep="|")' "$store" "$@"
  else
    local joined
    joined=$(printf '%s;' "$@")
    sqlite3 "$store" "$joined"
  fi
}

if command -v python3 >/dev/null || command -v sqlite3 >/dev/null; then
  echo "-- a damaged index is found at start-up and the damaged file is kept whole"
  saved_game "$work/index"
  store="$work/index/prefs.sqlite"
  # Two indexes swap their trees: every page is sound, but the key index no longer matches its table.
  sql "$store" "CREATE TABLE decoy(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)" "INSERT INTO decoy VALUES('x', 0, 1)"
  ours=$(sql "$store" "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'")
  decoy=$(sql "$store" "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_decoy_1'")
  sql "$store" "PRAGMA writable_schema = ON" "UPDATE sqlite_master SET rootpage = CASE name WHEN 'sqlite_autoindex_prefs_1' THEN $decoy ELSE $ours END WHERE name IN ('sqlite_autoindex_prefs_1', 'sqlite_autoindex_decoy_1')"
  [ "$(sql "$store" "PRAGMA quick_check")" = ok ] || fail "the damage is not the kind the quick check misses"
  ! "$dump" "$store" >/dev/null || fail "the index was not damaged"
  cp "$store" "$work/index-damaged"
  play "$work/index" --frames 120
  [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "the game on a damaged index exited $status"; }
  expect_said "moved aside to" "a damaged index"
  aside=$(ls "$work/index"/prefs.sqlite.corrupt-* 2>/dev/null | head -n 1)
  [ -n "$aside" ] && cmp -s "$aside" "$work/index-damaged" || fail "the damaged file was not kept whole"
  "$dump" "$store" >/dev/null || fail "the fresh store is not sound"
else
  echo "-- a damaged index: skipped (neither python3 nor sqlite3 is installed)"
fi

if command -v python3 >/dev/null || command -v sqlite3 >/dev/null; then
  echo "-- a store table whose key may repeat is rebuilt once, and saves replace rows from then on"
  saved_game "$work/repeating"
  store="$work/repeating/prefs.sqlite"
  keys=$(sql "$store" "SELECT count(*) FROM prefs")
  # The table an older or hand-made file may have: no key constraint, and a stale row beside a key's newest.
  sql "$store" "CREATE TABLE loose(key TEXT, kind INTEGER, value)" \
    "INSERT INTO loose SELECT key, kind, CASE kind WHEN 2 THEN 'stale' ELSE -1 END FROM prefs" \
    "INSERT INTO loose SELECT key, kind, value FROM prefs" "DROP TABLE prefs" "ALTER TABLE loose RENAME TO prefs"
  "$dump" "$store" >"$work/before"
  play "$work/repeating" --frames 300
  [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "the game on a table whose key may repeat exited $status"; }
  expect_said "rebuilt with the newest value of each of $keys keys" "a table whose key may repeat"
  play "$work/repeating" --frames 300
  ! grep -q "rebuilt" "$work/err" || fail "the rebuilt table was rebuilt again"
  [ "$(sql "$store" "SELECT count(*) FROM prefs")" -eq "$(sql "$store" "SELECT count(DISTINCT key) FROM prefs")" ] ||
    fail "saves added rows: $(sql "$store" "SELECT count(*) FROM prefs") rows for $(sql "$store" "SELECT count(DISTINCT key) FROM prefs") keys"
  ! "$dump" "$store" | grep -q stale || fail "a stale value outlived the rebuild"
else
  echo "-- a table whose key may repeat: skipped (neither python3 nor sqlite3 is installed)"
fi

if command -v python3 >/dev/null; then
  echo "-- a store locked by another process is left alone, and the game says so"
  saved_game "$work/locked"
  "$dump" "$work/locked/prefs.sqlite" >"$work/before"
  python3 -c 'import sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("PRAGMA locking_mode=EXCLUSIVE"); c.execute("BEGIN EXCLUSIVE")
print("held", flush=True); time.sleep(60)' "$work/locked/prefs.sqlite" >"$work/holder" &
  holder=$!
  for _ in $(seq 100); do grep -q held "$work/holder" && break; sleep 0.1; done
  play "$work/locked" --frames 60
  kill "$holder"; wait "$holder" 2>/dev/null || true
  [ "$status" -eq 1 ] || { cat "$work/err" >&2; fail "the game on a locked store exited $status, expected 1"; }
  expect_said "is locked by another program" "a locked store"
  "$dump" "$work/locked/prefs.sqlite" | cmp -s - "$work/before" || fail "the locked store changed"
else
  echo "-- a locked store: skipped (python3 is not installed)"
fi

echo "-- a read-only store file plays without saving and stays as it was"
saved_game "$work/readonly"
store="$work/readonly/prefs.sqlite"
"$dump" "$store" >"$work/before"
cp "$store" "$work/readonly-copy"
# Root writes through permissions; an immutable file is read-only even for root.
if [ "$(id -u)" -eq 0 ]; then chattr +i "$store" || fail "chattr +i is not available here"; else chmod a-w "$store"; fi
play "$work/readonly" --frames 300
chattr -i "$store" 2>/dev/null || true
chmod u+w "$store"
[ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "the game on a read-only store exited $status"; }
expect_said "without saving" "a read-only store"
cmp -s "$store" "$work/readonly-copy" || fail "the read-only store file changed"
ls "$work/readonly"/prefs.sqlite.corrupt-* >/dev/null 2>&1 && fail "a read-only store was set aside"

tmpfs() {
  mkdir -p "$2"
  [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o "size=$1" tmpfs "$2" 2>/dev/null && mounts+=("$2")
}

if tmpfs 1m "$work/rofolder"; then
  echo "-- a store in a read-only folder plays without saving and stays as it was"
  saved_game "$work/rofolder-source"
  cp "$work/rofolder-source/prefs.sqlite" "$work/rofolder/"
  "$dump" "$work/rofolder/prefs.sqlite" >"$work/before"
  mount -o remount,ro "$work/rofolder"
  play "$work/rofolder" --frames 300
  [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "the game in a read-only folder exited $status"; }
  expect_said "without saving" "a read-only folder"
  "$dump" "$work/rofolder/prefs.sqlite" | cmp -s - "$work/before" || fail "the store in the read-only folder changed"
else
  echo "-- a read-only folder: skipped (mounting a tmpfs needs root)"
fi

if tmpfs 512k "$work/full"; then
  echo "-- a full disk keeps the last save and the game says so"
  saved_game "$work/full-source"
  cp "$work/full-source/prefs.sqlite" "$work/full/"
  "$dump" "$work/full/prefs.sqlite" >"$work/before"
  dd if=/dev/zero of="$work/full/filler" bs=4k >/dev/null 2>&1 || true
  play "$work/full" --frames 300
  # Depending on what space is left, the store cannot take its journal (the game plays without saving)
  # or its save cannot be written (the game says so and exits 1).
  case "$status" in
    0) expect_said "without saving" "a full disk"; echo "   (the store could not take its journal)" ;;
    1) expect_said "the disk is full" "a full disk"; echo "   (the save at quit could not be written)" ;;
    *) cat "$work/err" >&2; fail "the game on a full disk exited $status" ;;
  esac
  "$dump" "$work/full/prefs.sqlite" | cmp -s - "$work/before" || fail "the store on the full disk changed"
  rm "$work/full/filler"
  play "$work/full" --frames 300
  [ "$status" -eq 0 ] || { cat "$work/err" >&2; fail "with room again, the game exited $status"; }
  ! grep -q "without saving\|save failed" "$work/err" || { cat "$work/err" >&2; fail "with room again, the game still does not save"; }
  # The planet turns on while the game runs, so its phase is the one entry that may differ.
  "$dump" "$work/full/prefs.sqlite" | grep -v '^PlanetRotate' | cmp -s - <(grep -v '^PlanetRotate' "$work/before") ||
    fail "with room again, the resumed game was saved otherwise"
else
  echo "-- a full disk: skipped (mounting a tmpfs needs root)"
fi
echo "store-faults passed"

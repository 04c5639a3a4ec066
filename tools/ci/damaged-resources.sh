#!/usr/bin/env bash
# A resource folder that cannot build what a saved game needs never writes over it: a game in progress (its
# board, its planet of trees) is played, then the game is started on a copy of the resources with one part
# missing or cut short. That start stops with a line that names the part and status 1, and the store is left
# exactly as it was; the next start on the good resources resumes the whole game. Prints the table of cases.
# ORVANE_BUILD_DIR names the build folder (default: build/).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(realpath "${ORVANE_BUILD_DIR:-$root/build}")"
game="$build/app/orvane-match"
dump="$build/tools/storedump/storedump"
resources="$root/resources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "damaged-resources: $*" >&2; exit 1; }

# The keys of a store that make up the saved game, one "key value" a line: rules, score, board and planet.
saved_game() {
  "$dump" "$1/prefs.sqlite" | awk -F'\t' '
    $1 ~ /^(Orvane\.Game\.Match\.(GameState|SCORE|Comb|WAITFORCHECK|AUTO)|Map_EndlessGame_|MapTree_Count|MapTree_[0-9]+_TypeIdx|treeNumKey)/ {
      print $1, $3 }' | sort
}

echo "-- a game in progress with a board and a planet of trees"
"$game" --monkey 1500 --seed 1 --data-dir "$work/saved" >/dev/null || fail "the monkey run that makes the saved game failed"
saved_game "$work/saved" >"$work/saved.keys"
grep -q "^Orvane.Game.Match.GameState 3$" "$work/saved.keys" || fail "the saved game is not in play"
trees="$(awk '$1 == "MapTree_Count" { print $2 }' "$work/saved.keys")"
[ "${trees:-0}" -gt 0 ] || fail "the saved game has no trees"
tree_type="$(awk '$1 ~ /_TypeIdx$/ { print $2; exit }' "$work/saved.keys")"
"$dump" "$work/saved/prefs.sqlite" >"$work/saved.dump"

# case name | resource file | what is done to it
cases=(
  "block template missing|Prefabs/Board/BlockTile.json|remove"
  "block template damaged|Prefabs/Board/BlockTile.json|cut"
  "block template without its block|Prefabs/Board/BlockTile.json|empty"
  "board scene damaged|Scene/Board.json|cut"
  "planet scene damaged|Scene/Planet.json|cut"
  "tree template missing|Prefabs/Tree/Tree_$tree_type.json|remove"
)
printf '%-34s %-7s %s\n' "case" "status" "what the store kept"
for entry in "${cases[@]}"; do
  IFS='|' read -r name file change <<<"$entry"
  rm -rf "$work/res" "$work/data"
  cp -rs "$resources" "$work/res"
  cp -r "$work/saved" "$work/data"
  rm "$work/res/$file"
  case "$change" in
    cut) head -c 200 "$resources/$file" >"$work/res/$file" ;;
    empty) echo '{"name": "BlockTile", "components": []}' >"$work/res/$file" ;;
  esac
  status=0
  "$game" --headless --frames 300 --seed 1 --data-dir "$work/data" --resources "$work/res" >"$work/out" 2>"$work/err" || status=$?
  "$dump" "$work/data/prefs.sqlite" | cmp -s - "$work/saved.dump" && kept="all of it, unchanged" || kept="CHANGED"
  printf '%-34s %-7s %s\n' "$name" "$status" "$kept"
  [ "$status" -eq 1 ] || { cat "$work/err" >&2; fail "$name: the start exited $status, expected 1"; }
  grep -q "cannot build the saved game" "$work/err" || { cat "$work/err" >&2; fail "$name: the start does not say why it stops"; }
  grep -q "${file%.json}" "$work/err" || { cat "$work/err" >&2; fail "$name: the start does not name $file"; }
  [ "$kept" != "CHANGED" ] || fail "$name: the store changed"

  # Good resources again: the whole game comes back, board and trees.
  "$game" --headless --frames 60 --seed 1 --data-dir "$work/data" >"$work/out" 2>"$work/err" || fail "$name: the next start failed"
  saved_game "$work/data" | cmp -s - "$work/saved.keys" ||
    { diff "$work/saved.keys" <(saved_game "$work/data") | head -5 >&2; fail "$name: the next start did not resume the whole game"; }
done
echo "-- the bot on a board scene that builds no board says why and fails, without a crash"
rm -rf "$work/res"
cp -rs "$resources" "$work/res"
rm "$work/res/Scene/Board.json"
# Readable, and naming every template, but without the paths of the board's parts.
sed '/"nodes": {/,/}/d' "$resources/Scene/Board.json" >"$work/res/Scene/Board.json"
status=0
"$game" --autoplay 1 --seed 1 --resources "$work/res" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || { tail -n 3 "$work/out" "$work/err" >&2; fail "--autoplay without a board exited $status, expected 1"; }
grep -q "^error: no board to play on: the board scene did not load" "$work/out" || { cat "$work/out" >&2; fail "--autoplay without a board does not say why"; }

echo "damaged-resources passed: ${#cases[@]} cases, each left the saved game of $trees trees whole"

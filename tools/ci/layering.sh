#!/usr/bin/env bash
# Checks that the layers hold:
#  1. rules/ includes only rules/, config/, the standard library, the JSON library, the engine's
#     plain types (engine/Math.h, engine/Log.h) and the one random source (core/GameRandom.h);
#     the rules files that talk to the board, the HUD, the SDK or the profile by name are listed
#     below with what else each may include.
#  2. No SDL header, and nothing of engine/sdl/, is included by the game, the application or the
#     engine outside engine/sdl/ (the SDL back end's own tests and benchmarks, and tools/, may); the
#     application picks the back end. Likewise no emscripten, WebGL or stb header, and nothing of
#     engine/web/, outside engine/web/ and the page's entry, app/web/.
#  3. Each engine .cpp is named after the class it defines (or, for a file of free functions,
#     after the function), and defines members only of classes declared in its own header, the
#     one it includes first.
# It first checks itself: a tree made up for it passes, and one planted fault of each kind fails.
# Usage: layering.sh [root]
set -euo pipefail

# Beyond what every rules file may include: file, then the include prefixes it may use as well.
rules_exceptions=(
  "rules/GameLogic.h core/IObserver.h core/MonoSingleton.h core/PlayerData.h engine/Handle.h ui/GameProp.h"
  "rules/GameLogic.cpp board/ core/MessageCenter.h core/MessageID.h engine/Input.h engine/Resources.h engine/Time.h platform/InlandSdkTools.h ui/UIManager.h ui/EndlessGameUI/EndlessGameUI.h"
  "rules/GameLogicMerge.cpp board/GameDrawManager.h board/PropFactory.h core/MessageCenter.h core/MessageID.h"
  "rules/GameLogicSave.cpp engine/KeyValueStore.h"
  "rules/GenerateHelper.cpp board/LevelTile.h core/CommonFunction.h core/PlayerData.h"
  "rules/GameData.h core/MonoSingleton.h engine/Assets.h engine/Handle.h"
  "rules/GameData.cpp engine/Graphic.h"
  "rules/Grid.cpp core/CommonFunction.h"
  "rules/BoardRules.cpp core/CommonFunction.h"
  "rules/HintSearch.cpp core/CommonFunction.h"
)
rules_allowed=(rules/ config/ nlohmann/ engine/Math.h engine/Log.h core/GameRandom.h)

# The quoted and angled includes of a file, one per line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p' "$1"; }

starts_with_any() {
  local value="$1"
  shift
  for prefix in "$@"; do
    [[ "$value" == "$prefix"* ]] && return 0
  done
  return 1
}

check_rules() {
  local root="$1" failures=0
  while IFS= read -r file; do
    local relative="${file#"$root"/}" extra=()
    for entry in "${rules_exceptions[@]}"; do
      read -r -a words <<<"$entry"
      [ "${words[0]}" = "$relative" ] && extra=("${words[@]:1}")
    done
    while IFS= read -r include; do
      [[ "$include" != */* ]] && continue  # the standard library
      starts_with_any "$include" "${rules_allowed[@]}" ${extra[@]+"${extra[@]}"} && continue
      echo "layering: $relative includes $include; rules/ reaches only rules/, config/ and the engine's plain types"
      failures=$((failures + 1))
    done < <(includes "$file")
  done < <(find "$root/rules" -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
  return $((failures > 0))
}

check_backends() {
  local root="$1" failures=0
  while IFS= read -r file; do
    local relative="${file#"$root"/}"
    while IFS= read -r include; do
      local name="${include##*/}"
      if [[ "$name" == SDL* || "$include" == engine/sdl/* ]]; then
        [[ "$include" == engine/sdl/* && "$relative" == app/* ]] && continue  # the application picks the back end
        echo "layering: $relative includes $include; only engine/sdl/ speaks to SDL"
        failures=$((failures + 1))
      elif [[ "$include" == emscripten* || "$include" == GLES* || "$include" == stb/* || "$include" == engine/web/* ]]; then
        [[ "$relative" == app/web/* ]] && continue  # the page's entry
        echo "layering: $relative includes $include; only engine/web/ and app/web/ speak to the browser"
        failures=$((failures + 1))
      fi
    done < <(includes "$file")
  done < <(find "$root"/{app,board,config,core,engine,platform,progression,rules,ui} \( -path "$root/engine/sdl" -o -path "$root/engine/web" -o -path "$root/app/web" \) -prune \
             -o \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null | sort)
  # app/web/ may reach the browser, but not SDL.
  while IFS= read -r file; do
    while IFS= read -r include; do
      [[ "${include##*/}" == SDL* || "$include" == engine/sdl/* ]] || continue
      echo "layering: ${file#"$root"/} includes $include; the page does not speak to SDL"
      failures=$((failures + 1))
    done < <(includes "$file")
  done < <(find "$root/app/web" "$root/engine/web" \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
  return $((failures > 0))
}

# The classes whose members a .cpp defines: the first capitalised qualifier before the '(' of each
# definition that starts a line (std:: and other lower-case namespaces are skipped).
defined_classes() {
  grep -E '^[A-Za-z_][^;{}()]*\b[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*\(' "$1" | grep -vE '^(return|using|namespace|#)' |
    while IFS= read -r line; do
      local head="${line%%(*}"
      grep -oE '(^|[^A-Za-z0-9_:])[A-Z][A-Za-z0-9_]*::' <<<"$head" | head -n 1 | sed 's/^[^A-Z]*//; s/::$//'
    done | sort -u
}

check_engine_files() {
  local root="$1" failures=0
  while IFS= read -r file; do
    local relative="${file#"$root"/}" name
    name="$(basename "$file" .cpp)"
    local own_header
    own_header="$(includes "$file" | head -n 1)"
    local classes
    classes="$(defined_classes "$file")"
    if ! grep -qx "$name" <<<"$classes" && ! grep -qE "^[A-Za-z_][^;(]*\b$name\(" "$file"; then
      echo "layering: $relative defines no class or function named $name"
      failures=$((failures + 1))
    fi
    for class in $classes; do
      if [ -z "$own_header" ] || ! grep -qE "(class|struct)[[:space:]]+$class\b" "$root/$own_header" 2>/dev/null; then
        echo "layering: $relative defines members of $class, which its own header ${own_header:-(none)} does not declare"
        failures=$((failures + 1))
      fi
    done
  done < <(find "$root/engine" -name '*.cpp' 2>/dev/null | sort)
  return $((failures > 0))
}

check_tree() {
  local root="$1" status=0
  check_rules "$root" || status=1
  check_backends "$root" || status=1
  check_engine_files "$root" || status=1
  return $status
}

# Made-up trees: a clean one must pass, and each planted fault must be caught.
self_test() {
  local scratch
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' RETURN
  make_clean_tree() {
    rm -rf "$1"
    mkdir -p "$1"/{rules,engine/sdl,engine/web,ui,app/web}
    printf '#include <vector>\n#include "rules/Board.h"\n#include "engine/Math.h"\n' >"$1/rules/Board.cpp"
    printf '#pragma once\nclass Board {};\n' >"$1/rules/Board.h"
    printf '#pragma once\nnamespace engine {\nclass Clock {\n    struct Tick;\n};\n}\n' >"$1/engine/Clock.h"
    printf '#include "engine/Clock.h"\n\nnamespace engine {\n\nvoid Clock::Step(float) {}\nstd::vector<int> Clock::Ticks() const { return {}; }\n\n}\n' >"$1/engine/Clock.cpp"
    printf '#pragma once\nclass Window {};\n' >"$1/engine/sdl/Window.h"
    printf '#include "engine/sdl/Window.h"\n#include <SDL.h>\n\nvoid Window::Open() {}\n' >"$1/engine/sdl/Window.cpp"
    printf '#include "engine/Clock.h"\n' >"$1/ui/Panel.cpp"
    printf '#include "engine/sdl/Window.h"\n' >"$1/app/main.cpp"
    printf '#pragma once\nclass Page {};\n' >"$1/engine/web/Page.h"
    printf '#include "engine/web/Page.h"\n#include <emscripten.h>\n\nvoid Page::Open() {}\n' >"$1/engine/web/Page.cpp"
    printf '#include "engine/web/Page.h"\n#include <emscripten/html5.h>\n' >"$1/app/web/Page.cpp"
  }
  local faults=(
    "rules/Board.cpp|#include \"board/LevelTile.h\"|rules/Board.cpp includes board/LevelTile.h"
    "ui/Panel.cpp|#include <SDL.h>|ui/Panel.cpp includes SDL.h"
    "ui/Panel.cpp|#include \"engine/sdl/Window.h\"|ui/Panel.cpp includes engine/sdl/Window.h"
    "ui/Panel.cpp|#include <emscripten.h>|ui/Panel.cpp includes emscripten.h"
    "app/main.cpp|#include \"engine/web/Page.h\"|app/main.cpp includes engine/web/Page.h"
    "app/web/Page.cpp|#include <SDL.h>|app/web/Page.cpp includes SDL.h"
    "engine/Clock.cpp|void Timer::Start() {}|defines members of Timer"
    "engine/Timer.cpp|#include \"engine/Clock.h\"|engine/Timer.cpp defines no class or function named Timer"
  )
  local tree="$scratch/tree" failed=0
  make_clean_tree "$tree"
  if ! check_tree "$tree" >"$scratch/out"; then
    echo "layering self-test: a clean tree was refused:" && cat "$scratch/out"
    failed=1
  fi
  for fault in "${faults[@]}"; do
    IFS='|' read -r file line expected <<<"$fault"
    make_clean_tree "$tree"
    echo "$line" >>"$tree/$file"
    if check_tree "$tree" >"$scratch/out" || ! grep -qF "$expected" "$scratch/out"; then
      echo "layering self-test: \"$line\" in $file was not caught as \"$expected\"" && cat "$scratch/out"
      failed=1
    fi
  done
  [ $failed -eq 0 ] && echo "layering self-test passed: a clean tree passes and each of ${#faults[@]} planted faults is caught"
  return $failed
}

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"
self_test
check_tree "$root"
echo "layering holds"

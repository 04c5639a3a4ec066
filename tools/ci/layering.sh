#!/usr/bin/env bash
# Checks that the layers hold:
#  1. rules/ includes only rules/, config/, the standard library, the JSON library, the engine's
#     plain types (engine/Math.h, engine/Log.h) and the one random source (core/GameRandom.h);
#     the rules files that reach the profile, the SDK, the store, the game context or the board's cell
#     type by name are listed below with what else each may include.
#  2. No SDL header, and nothing of engine/sdl/, is included by the game, the application or the
#     engine outside engine/sdl/ (the SDL back end's own tests and benchmarks, and tools/, may); the
#     application picks the back end. Likewise no emscripten, WebGL or stb header, and nothing of
#     engine/web/, outside engine/web/ and the page's entry, app/web/.
#  3. Each engine .cpp is named after the class it defines (or, for a file of free functions,
#     after the function), and defines members only of classes declared in its own header, the
#     one it includes first.
#  4. The floors under the play, which are libraries of their own, include nothing above them, not even
#     through a header the linker never sees: core/ only the engine, the tables and the board's vocabulary;
#     platform/ only core/ and the engine. Nothing but the application, the tests and the benchmarks includes
#     the composition root, game/. The play (rules/, board/, progression/) includes nothing of the screens,
#     and no game folder includes the bot's or the tests' code.
# It first checks itself: a tree made up for it passes, and one planted fault of each kind fails.
# Usage: layering.sh [root]
set -euo pipefail

# Beyond what every rules file may include: file, then the include prefixes it may use as well.
rules_exceptions=(
  "rules/GameLogic.h core/IObserver.h core/MonoSingleton.h core/PlayerData.h engine/Handle.h"
  "rules/GameLogic.cpp core/MessageCenter.h core/MessageID.h core/ScreenRequests.h engine/Input.h engine/Resources.h engine/Time.h platform/InlandSdkTools.h"
  "rules/GameProp.cpp engine/KeyValueStore.h platform/GameADManager.h"
  "rules/BoardAim.cpp core/GameContext.h"
  "rules/ViewReports.h core/Event.h"
  "rules/ViewReports.cpp core/GameContext.h"
  "rules/GameLogicMerge.cpp core/MessageCenter.h core/MessageID.h"
  "rules/GameLogicSave.cpp engine/KeyValueStore.h"
  "rules/GenerateHelper.cpp core/CommonFunction.h core/PlayerData.h"
  "rules/GameData.h core/MonoSingleton.h engine/Assets.h engine/Handle.h"
  "rules/GameData.cpp engine/Graphic.h"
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

floor_allowed_core=(core/ engine/ config/ nlohmann/ rules/BlockInfo.h rules/BlockTypes.h rules/TileDef.h rules/GlobalConst.h rules/Grid.h rules/BoardRules.h)
floor_allowed_platform=(platform/ core/ engine/ nlohmann/)

check_floors() {
  local root="$1"
  # Every include of the game's folders in one pass, as "file include".
  (cd "$root" && grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' --include='*.cpp' --include='*.h' \
      board config core engine game platform progression rules ui 2>/dev/null || true) |
    sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">].*/\1 \2/' |
    awk -v core="${floor_allowed_core[*]}" -v platform="${floor_allowed_platform[*]}" '
      function allowed(include, list,   n, i, parts) {
        n = split(list, parts, " ")
        for (i = 1; i <= n; i++) if (index(include, parts[i]) == 1) return 1
        return 0
      }
      {
        file = $1; include = $2; top = file; sub(/\/.*/, "", top); target = include; sub(/\/.*/, "", target)
        if (include !~ /\// || target !~ /^(app|board|config|core|engine|game|platform|progression|rules|tests|ui)$/) next
        if (top == "core" && !allowed(include, core)) { print "layering: " file " includes " include ", which lies above core/"; bad++ }
        if (top == "platform" && !allowed(include, platform)) { print "layering: " file " includes " include ", which lies above platform/"; bad++ }
        if (top != "game" && target == "game") { print "layering: " file " includes the composition root (game/)"; bad++ }
        if (target == "app" || target == "tests") { print "layering: " file " includes the bot'"'"'s or the tests'"'"' code"; bad++ }
        if (top ~ /^(rules|board|progression)$/ && target == "ui") { print "layering: " file " includes the screens (ui/)"; bad++ }
      }
      END { exit bad > 0 }'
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
  done < <(find "$root"/{app,board,config,core,engine,game,platform,progression,rules,ui} \( -path "$root/engine/sdl" -o -path "$root/engine/web" -o -path "$root/app/web" \) -prune \
             -o \( -name '*.cpp' -o -name '*.h' \) -print 2>/dev/null | sort)
  # The page's code may reach the browser, but not SDL.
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
  check_floors "$root" || status=1
  return $status
}

# Made-up trees: a clean one must pass, and each planted fault must be caught.
self_test() {
  local scratch
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' RETURN
  make_clean_tree() {
    rm -rf "$1"
    mkdir -p "$1"/{rules,engine/sdl,engine/web,ui,app/web,core,platform,game}
    printf '#include <vector>\n#include "rules/Board.h"\n#include "engine/Math.h"\n' >"$1/rules/Board.cpp"
    printf '#pragma once\nclass Board {};\n' >"$1/rules/Board.h"
    printf '#pragma once\nnamespace engine {\nclass Clock {\n    struct Tick;\n};\n}\n' >"$1/engine/Clock.h"
    printf '#include "engine/Clock.h"\n\nnamespace engine {\n\nvoid Clock::Step(float) {}\nstd::vector<int> Clock::Ticks() const { return {}; }\n\n}\n' >"$1/engine/Clock.cpp"
    printf '#pragma once\nclass Window {};\n' >"$1/engine/sdl/Window.h"
    printf '#include "engine/sdl/Window.h"\n#include <SDL.h>\n\nvoid Window::Open() {}\n' >"$1/engine/sdl/Window.cpp"
    printf '#include "engine/Clock.h"\n' >"$1/ui/Panel.cpp"
    printf '#include "engine/sdl/Window.h"\n#include "game/Main.h"\n' >"$1/app/main.cpp"
    printf '#pragma once\nclass Page {};\n' >"$1/engine/web/Page.h"
    printf '#include "engine/web/Page.h"\n#include <emscripten.h>\n\nvoid Page::Open() {}\n' >"$1/engine/web/Page.cpp"
    printf '#include "engine/web/Page.h"\n#include <emscripten/html5.h>\n' >"$1/app/web/Page.cpp"
    printf '#include "engine/Clock.h"\n#include "rules/BlockTypes.h"\n' >"$1/core/Pool.cpp"
    printf '#include "core/Pool.h"\n' >"$1/platform/Sound.cpp"
    printf '#include "ui/Panel.h"\n' >"$1/game/Main.cpp"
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
    "core/Pool.cpp|#include \"rules/GameLogic.h\"|core/Pool.cpp includes rules/GameLogic.h, which lies above core/"
    "platform/Sound.cpp|#include \"ui/HintManager.h\"|platform/Sound.cpp includes ui/HintManager.h, which lies above platform/"
    "ui/Panel.cpp|#include \"game/Main.h\"|ui/Panel.cpp includes the composition root"
    "rules/Board.cpp|#include \"ui/Panel.h\"|rules/Board.cpp includes the screens"
    "ui/Panel.cpp|#include \"tests/support/Driver.h\"|ui/Panel.cpp includes the bot's or the tests' code"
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

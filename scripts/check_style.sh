#!/usr/bin/env bash
# Checks the formatting, and that includes point one way: app -> scenes -> game -> engine.
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# refuse WHAT PATTERN FOLDER...
refuse() {
  if grep -rnE "^#include $2" "${@:3}"; then
    echo "^ $1" >&2
    status=1
  fi
}

refuse "the engine knows nothing of the game" '"(game|scenes|app)/' src/engine
refuse "the game knows nothing of its scenes" '"(scenes|app)/' src/game
refuse "scenes know nothing of the program" '"app/' src/scenes
refuse "core and profile reach the screens only through callbacks" '"game/(net|match|unit|remote|home|panels)/' \
  src/game/core src/game/profile
refuse "the wire format needs only engine/base" '"(engine/[^b]|game/([^n]|net/[^w]))' src/game/net/wire
refuse "libraries stay behind the engine" \
  '<(SDL|GLES|AL/|bt|Bullet|LinearMath|Recast|Detour|boost/|curl/|openssl/|sqlite|ft2build|hb)' src/game src/scenes

find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror || status=1

((status)) || echo "Style: fine"
exit $status

#!/usr/bin/env bash
# Checks the formatting, what clang-tidy finds in what changed (scripts/tidy.sh, which takes the same arguments), and
# the includes that the build cannot refuse.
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

# The build refuses these three as well; here they fail before anything is built.
refuse "the engine knows nothing of the game" '"(game|scenes|app)/' src/engine
refuse "the game knows nothing of its scenes" '"(scenes|app)/' src/game
refuse "scenes know nothing of the program" '"app/' src/scenes
refuse "the wire format needs only engine/base" '"(engine/[^b]|game/([^n]|net/[^w]))' src/game/net/wire
refuse "libraries stay behind the engine" \
  '<(SDL|GLES|AL/|bt|Bullet|LinearMath|Recast|Detour|boost/|curl/|openssl/|sqlite|ft2build|hb)' src/game src/scenes

# The folders of game/ that may include one another's headers, and why. ARCHITECTURE.md has the same table. An include
# that makes a new edge fails until the edge is added here, with its reason. Core and profile reach no other folder:
# they reach the screens only through callbacks.
game_edges="
core    profile the services read the player's language and volumes, and pay coins and stones into the profile
profile core    the profile is checked against the master data, the settings and the loaded rankings
net     core    the connection reads the settings, texts and master data, and opens the common pop-up
net     profile the entry sends the player's chosen hunter and role, and the server debug mode picks the host
net     match   the room's messages are applied to the match, its HUD and its replay at each physics step
net     unit    the peers' hits and effects on the player's own unit
net     remote  the peers' moves and actions go to their units
net     panels  the waiting room hears who joins, leaves and starts
match   core    master data, texts, sounds, the common pop-up and the scene loads
match   profile the player's choices go into the match, and the result pays into the profile
match   net     the match sends its own events, and asks the room who commands the computer players
match   unit    the match makes the player's unit, its camera and its effects
match   remote  the match makes and steers everyone else's units
match   panels  the seats come from the waiting room, and the result shows rank emblems
unit    core    master data, physics layers and resources
unit    profile the camera settings and the items that the player holds
unit    net     the player's unit sends its own actions
unit    match   units touch traps, items, treasures and breakables, and report to the match and its HUD
unit    remote  the player's unit meets everyone else's units
remote  core    master data and physics layers
remote  net     a computer player that this client commands sends its actions as a player does
remote  match   everyone else's units touch the same stage and report to the same match
remote  unit    everyone else's units share the mechanism, rules, views and effects of the player's
home    core    master data, texts, dates, the common pop-ups and the settings
home    profile the home screen shows and spends what the profile holds
home    match   the lottery shows its prizes with the match's item icons
home    unit    the home screen and the lottery show unit models
home    panels  the top screen opens the settings, rank and record panels, and shows rank emblems
panels  core    master data, texts, sounds, the common pop-up and the endpoints
panels  profile the panels show and change what the profile holds
panels  net     the waiting room creates and joins rooms
panels  match   the waiting room fills the match's seats, and shows its number displays
panels  home    each panel is a HomePanel that the home screen switches to
"
allowed=" "
while read -r from to _; do [[ $from ]] && allowed+="$from>$to "; done <<<"$game_edges"
new_edges=$(grep -rnoE '^#include "game/[a-z]+/' src/game | while IFS=: read -r file line include; do
  from=${file#src/game/} to=${include#*game/}
  from=${from%%/*} to=${to%/}
  [[ $from == "$to" || $allowed == *" $from>$to "* ]] || echo "$file:$line: game/$from includes game/$to"
done)
if [[ $new_edges ]]; then
  echo "$new_edges"
  echo "^ a new edge between game's folders: add it to game_edges in scripts/check_style.sh, with its reason" >&2
  status=1
fi

find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror || status=1

scripts/tidy.sh "$@" || status=1

((status)) || echo "Style: fine"
exit $status

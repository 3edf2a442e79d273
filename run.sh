#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  source scripts/common.sh
  install_missing_packages
  build release quellbrook
) >&2
exec "$root/build/release/quellbrook" "$@"

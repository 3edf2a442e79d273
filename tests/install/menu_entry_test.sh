#!/usr/bin/env bash
# Installs the game into a new prefix, as a publisher would, and checks what the system's menus read there: the
# desktop entry, the icon that it names, and the program that it starts, from another folder.
#   menu_entry_test.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/quellbrook.desktop
report=$(desktop-file-validate "$entry")
[[ -z $report ]] || { echo "$report"; exit 1; }  # hints and warnings count too

icon=$(sed -n 's/^Icon=//p' "$entry")
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"

program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[[ $program == "$prefix/bin/quellbrook" ]] || { echo "the entry starts '$program'"; exit 1; }
(cd / && "$program" --version)

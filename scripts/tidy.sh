#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy says, on the sources that changed since this branch left main (on main itself, since
# the last merge into it), or on every source with "all". A source takes 3 to 30 s, so all of them take half an hour.
#   scripts/tidy.sh [all | REVISION]
set -euo pipefail
cd "$(dirname "$0")/.."

# A folder that is configured and never built. Its commands are clang's, since clang-tidy knows neither gcc's own
# warning flags nor its precompiled headers.
folder=build/tidy
cmake -S . -B $folder -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
mapfile -t compiled < <(grep -oP '"file": "\K[^"]+' $folder/compile_commands.json | sed "s|^$PWD/||" | sort -u)

# changed_sources [REVISION]: the sources and headers that differ from it, committed or not.
changed_sources() {
  local base=${1:-}
  if [[ -z $base ]]; then
    base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
    if [[ -z $base || $base == "$(git rev-parse HEAD)" ]]; then
      # On main itself: what its last landing brought, and whatever came after it.
      local landing
      landing=$(git rev-list --first-parent --merges -1 HEAD)
      base=$(git rev-parse -q --verify "${landing:-HEAD}~1" || true)
    fi
  fi
  [[ $base ]] || return 0
  echo "clang-tidy: what changed since $(git log -1 --format='%h %s' "$base")" >&2
  { git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
    git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u
}

# A header is checked inside its own source, or else inside the first one that includes it.
unit_of() {
  local file=$1
  [[ $file == *.h && -f ${file%.h}.cpp ]] && file=${file%.h}.cpp
  if [[ $file == *.h ]]; then
    local path=${file#src/} name=${file##*/}
    { grep -lsF "\"${path#tests/}\"" "${compiled[@]}"; grep -lsF "\"$name\"" "${file%/*}"/*.cpp; } | head -1 || true
  elif printf '%s\n' "${compiled[@]}" | grep -qxF "$file"; then
    echo "$file"
  fi
}

if [[ ${1:-} == all ]]; then
  units=("${compiled[@]}")
else
  mapfile -t units < <(changed_sources "${1:-}" | while read -r file; do unit_of "$file"; done | sort -u)
fi
((${#units[@]})) || { echo "clang-tidy: nothing to check"; exit 0; }

start=$SECONDS
# Every finding is an error (.clang-tidy's WarningsAsErrors), so clang-tidy fails on it, and so does xargs.
if ! printf '%s\0' "${units[@]}" | xargs -0 -P "$(nproc)" -n 1 bash -c \
  'set -o pipefail; clang-tidy -p '$folder' --quiet "$0" 2>&1 | { grep -v "warnings\? generated\.$" || true; }'; then
  echo "^ clang-tidy's findings: mend them, or silence one line with NOLINT(check): and the reason" >&2
  exit 1
fi
echo "clang-tidy: ${#units[@]} sources fine, in $((SECONDS - start)) s"

# Shared by run.sh and test.sh, which source it from the project's root.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs for building and testing: every core, unless JOBS says otherwise.
jobs() { echo "${JOBS:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
  local targets=("${@:2}")
  cmake --build "build/$1" --parallel "$(jobs)" --target "${targets[@]:-all}"
}

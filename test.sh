#!/usr/bin/env bash
# Installs what is missing, builds and tests.
#   ./test.sh [ctest flags]            every test, as in: ./test.sh -L match
#   ./test.sh sanitize [ctest flags]   the same under ASan and UBSan
#   ./test.sh fuzz [seconds]           every fuzz target under libFuzzer, each for that long
#   ./test.sh style                    formatting, and includes that point the wrong way
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_missing_packages

run_tests() {
  build "$1"
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure "${@:2}"
}

# Each fuzz target for that many seconds, built by the fuzz preset with clang. New finds go to build/fuzz/corpus,
# beside the seeds kept in tests/fuzz/corpus, and a finding to build/fuzz/<target>-crash-*.
FUZZ_TARGETS=(decoder_fuzz offline_frames_fuzz online_frames_fuzz web_replies_fuzz profile_fuzz)
fuzz() {
  build fuzz fuzz_targets
  local target failed=()
  for target in "${FUZZ_TARGETS[@]}"; do
    echo "Fuzzing $target for $1 s"
    mkdir -p "build/fuzz/corpus/$target"
    "build/fuzz/$target" -max_total_time="$1" -timeout=30 -max_len=4096 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/$target-" "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" 2>&1 |
      grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse)' || failed+=("$target")
  done
  ((${#failed[@]} == 0)) || { echo "Findings in: ${failed[*]}"; return 1; }
}

case ${1:-} in
  sanitize) run_tests "$@" ;;
  fuzz) fuzz "${2:-60}" ;;
  style) scripts/check_style.sh ;;
  *) run_tests release "$@" ;;
esac

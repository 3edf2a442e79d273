#!/usr/bin/env bash
# Installs what is missing, builds and tests.
#   ./test.sh [ctest flags]            every test, as in: ./test.sh -L match
#   ./test.sh sanitize [ctest flags]   the same under ASan and UBSan
#   ./test.sh threads [ctest flags]    the tests that open sockets, under ThreadSanitizer
#   ./test.sh fuzz [seconds]           every fuzz target under libFuzzer, each for that long
#   ./test.sh style [all]              formatting, clang-tidy on what changed since main (or on all), and includes
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_missing_packages

run_tests() {
  build "$1"
  ctest --test-dir "build/$1" --parallel "$(jobs)" --output-on-failure "${@:2}"
}

# The socket's callbacks run on a thread of their own. These are the tests that open sockets: the engine's own, the
# room connection's, and the journeys, which start the real game against the stand-in servers. The preset builds Asio
# without its fences, which ThreadSanitizer cannot follow; Asio's locks still order its threads.
threads() {
  build thread test_engine test_net test_journey
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/thread_sanitizer.supp"
  # The software renderer's own threads are not instrumented, and look racy: let it draw on the calling thread.
  export LP_NUM_THREADS=0
  ctest --test-dir build/thread --parallel "$(jobs)" --output-on-failure -R '^(WebSocketTest|HttpTest)\.' "$@"
  ctest --test-dir build/thread --parallel "$(jobs)" --output-on-failure -L 'net|journey' -E '^Soak\.' "$@"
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

# The software renderer starts a thread for each core. LeakSanitizer stops them all to look for leaks at exit, and
# with many of them it can crash on its own: let the renderer draw on the calling thread there too.
sanitize() {
  export LP_NUM_THREADS=0
  run_tests sanitize "$@"
}

case ${1:-} in
  sanitize) sanitize "${@:2}" ;;
  threads) threads "${@:2}" ;;
  fuzz) fuzz "${2:-60}" ;;
  style) scripts/check_style.sh "${@:2}" ;;
  *) run_tests release "$@" ;;
esac

#!/usr/bin/env bash
# Installs what is missing, builds and tests.
#   ./test.sh [ctest flags]            every test, as in: ./test.sh -L match
#   ./test.sh sanitize [ctest flags]   the same under ASan and UBSan
#   ./test.sh threads [ctest flags]    the tests that open sockets, under ThreadSanitizer
#   ./test.sh fuzz [seconds]           the room protocol's decoder under libFuzzer
#   ./test.sh style                    formatting, and includes that point the wrong way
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
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
  # The software renderer's own threads are not instrumented, and look racy: let it draw on the calling thread.
  export LP_NUM_THREADS=0
  ctest --test-dir build/thread --parallel "$(jobs)" --output-on-failure -R '^(WebSocketTest|HttpTest)\.' "$@"
  ctest --test-dir build/thread --parallel "$(jobs)" --output-on-failure -L 'net|journey' -E '^Soak\.' "$@"
}

# libFuzzer needs clang, and the decoder needs nothing but its own two files.
fuzz() {
  mkdir -p build/fuzz/corpus
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -DGLM_FORCE_CTOR_INIT -Isrc \
    tests/fuzz/decoder_fuzz.cpp src/game/net/wire/*.cpp -lfmt -o build/fuzz/decoder_fuzz
  build/fuzz/decoder_fuzz -max_total_time="$1" -verbosity=0 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
    build/fuzz/corpus
}

case ${1:-} in
  sanitize) run_tests "$@" ;;
  threads) threads "${@:2}" ;;
  fuzz) fuzz "${2:-60}" ;;
  style) scripts/check_style.sh ;;
  *) run_tests release "$@" ;;
esac

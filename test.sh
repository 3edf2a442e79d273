#!/usr/bin/env bash
# Installs what is missing, builds and tests.
#   ./test.sh [ctest flags]            every test, as in: ./test.sh -L match
#   ./test.sh sanitize [ctest flags]   the same under ASan and UBSan
#   ./test.sh fuzz [seconds]           the room protocol's decoder under libFuzzer
#   ./test.sh style [all]              formatting, clang-tidy on what changed since main (or on all), and includes
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
install_missing_packages

run_tests() {
  build "$1"
  ctest --test-dir "build/$1" --parallel "$(nproc)" --output-on-failure "${@:2}"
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
  fuzz) fuzz "${2:-60}" ;;
  style) scripts/check_style.sh "${@:2}" ;;
  *) run_tests release "$@" ;;
esac

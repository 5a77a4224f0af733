#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test, then a short run of every fuzz
# target over the same objects, then the game alone as players build it (GCC, optimised, warnings as errors)
# for a few seconds headless. Ends with one line per stage and its time.
set -euo pipefail
cd "$(dirname "$0")/.."

stages=()
stage() {
  local name=$1 started=$SECONDS
  shift
  echo "== $name"
  "$@"
  stages+=("$(printf 'stage: %-9s %5d s' "$name" $((SECONDS - started)))")
}

run_tests() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
}

run_strict_game() {
  scripts/build.sh strict mordane
  local data
  data=$(mktemp -d)
  build/strict/app/mordane --headless --seconds 3 --data-dir "$data"
  rm -rf "$data"
}

stage install scripts/install-deps.sh
stage configure scripts/build.sh test --configure-only
stage build scripts/build.sh test
stage tests run_tests
# A short run of every fuzz target over its seeds (the longer search: scripts/fuzz.sh [SECONDS]).
stage fuzz scripts/fuzz.sh 10
stage release run_strict_game
printf '%s\n' "${stages[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test, then a short run of every fuzz
# target over the same objects. Beside them, the game alone is built as players build it (GCC, optimised,
# warnings as errors), run for a few seconds headless and given the checks of scripts/release-checks/. Ends
# with one line per stage and its time.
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
  # What only a release configuration shows: each check gets the release binary and fails on a fault.
  local check
  for check in scripts/release-checks/*.sh; do
    [ -e "$check" ] || continue
    echo "release check: $check"
    bash "$check" build/strict/app/mordane
  done
}

# The release build shares no object with the test build, so it compiles beside it at a lower priority, on
# half the compile jobs (their memory adds to the test build's): it takes the processors the test build's
# links, the tests and the fuzz runs leave idle. Its output goes to build/release-stage.log.
release_log=build/release-stage.log
start_release() {
  mkdir -p build
  export -f run_strict_game
  # A process group of its own, so that a failing stage stops it with the whole script.
  MORDANE_JOBS=$(((${MORDANE_JOBS:-$(nproc)} + 1) / 2)) setsid nice -n 10 bash -c \
    'set -euo pipefail; started=$SECONDS; run_strict_game; echo $((SECONDS - started)) >"$0.seconds"' \
    "$release_log" >"$release_log" 2>&1 &
  release_pid=$!
  trap 'kill -- -"$release_pid" 2>/dev/null || true' EXIT
}

# Waits for the release build and its run; their output when they failed (a warning is an error there).
finish_release() {
  local status=0
  wait "$release_pid" || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$release_log"
    echo "release: the GCC release build or its headless run failed" >&2
    return "$status"
  fi
  tail -n 3 "$release_log"
  stages+=("$(printf 'stage: %-9s %5d s (beside build, tests and fuzz)' release "$(cat "$release_log.seconds")")")
}

stage install scripts/install-deps.sh
start_release
stage configure scripts/build.sh test --configure-only
stage build scripts/build.sh test
stage tests run_tests
# A short run of every fuzz target over its seeds (the longer search: scripts/fuzz.sh [SECONDS]).
stage fuzz scripts/fuzz.sh 10
echo "== release"
finish_release
printf '%s\n' "${stages[@]}"

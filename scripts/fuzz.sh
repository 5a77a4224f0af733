#!/usr/bin/env bash
# Builds the fuzz targets of the test build (build/test) and runs each for SECONDS (default 60) over its seeds:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Fails when a target finds a crash, a leak or a time-out; the failing input is left as
# build/test/fuzz-runs/findings/<target>/crash-* (run the target on that file to reproduce it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >/dev/null

seconds=${1:-60}
shift || true
parallel=${MORDANE_JOBS:-$(nproc)}

# The fuzz targets link the test build's objects, which carry the fuzzing coverage already.
scripts/build.sh test --configure-only >/dev/null
cmake --build build/test --target fuzzers --parallel "$parallel"

# The packaged files a target reads, as seeds besides its committed ones.
packaged_seeds() {
  case "$1" in
    templates) echo resources/UI ;;
    wav) echo resources/Sounds ;;
    level_texts) echo resources/Configs ;;
  esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in fuzz/seeds/*/; do targets+=("$(basename "$seeds")"); done
fi

run() {
  local target=$1
  local corpus=build/test/fuzz-runs/corpus/$target findings=build/test/fuzz-runs/findings/$target
  mkdir -p "$corpus" "$findings"
  # New inputs go to the first folder (build/test/fuzz-runs/corpus), so the committed seeds stay as they are.
  if build/test/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$findings/" -print_final_stats=1 \
       "$corpus" "fuzz/seeds/$target" $(packaged_seeds "$target") >"build/test/fuzz-runs/$target.log" 2>&1; then
    echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/test/fuzz-runs/$target.log" | grep -o '[0-9]*$') runs, no fault"
  else
    echo "fuzz: $target: FAULT (build/test/fuzz-runs/$target.log)"
    grep -m 3 -E "ERROR|SUMMARY|runtime error|terminate" "build/test/fuzz-runs/$target.log" || true
    return 1
  fi
}

export -f run packaged_seeds
export seconds
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Half the processors at a time: each target runs worker threads of its own too.
if ! printf '%s\n' "${targets[@]}" | xargs -P $(((parallel + 1) / 2)) -I{} bash -c 'run {}'; then
  echo "fuzz: a target found a fault" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, $seconds s each, no fault"

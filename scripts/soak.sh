#!/usr/bin/env bash
# Kills the game at random moments, again and again, and checks after each kill that the save lost nothing:
#   scripts/soak.sh [KILLS] [SEED]      (default 300 kills, a seed from the clock; both are printed)
# MORDANE_SOAK_LANES sets how many data folders are played side by side (default 4). The full log of the run
# is kept in build/test/soak.log; the table of kills and losses per phase ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-300}
seed=${2:-$(( $(date +%s) % 2147483647 ))}
MORDANE_JOBS=${MORDANE_JOBS:-5} scripts/build.sh test crash_consistency_tests >/dev/null
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
log=build/test/soak.log
status=0
env -u MORDANE_DATA_DIR MORDANE_SOAK_KILLS="$kills" MORDANE_SOAK_SEED="$seed" \
  build/test/app/crash_consistency_tests > "$log" 2>&1 || status=$?
grep -m1 '^seed ' "$log"
grep 'LOST' "$log" || true
sed -n '/^phase /,/^all /p' "$log"
exit "$status"

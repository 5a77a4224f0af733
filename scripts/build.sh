#!/usr/bin/env bash
# Configures and builds one build folder, all of it or the named targets with what they link:
#   scripts/build.sh release|test [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
shift || true
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # Line tables are all a sanitizer report needs; full debug information made each test program a gigabyte.
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DMORDANE_SANITIZE=ON -DMORDANE_WERROR=ON
               -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1) ;;
  *) echo "usage: scripts/build.sh release|test [TARGET...]" >&2; exit 2 ;;
esac

# Rebuilds of other checkouts reuse objects when ccache is installed.
if command -v ccache >/dev/null 2>&1; then
  flags+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

cmake -S . -B "build/$kind" -G Ninja "${flags[@]}"
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "build/$kind" --parallel "${MORDANE_JOBS:-$(nproc)}" "${targets[@]}"

#!/usr/bin/env bash
# Configures and builds one build folder, all of it or the named targets with what they link:
#   scripts/build.sh release|test|strict [--configure-only | TARGET...]
#   release  the game and its tools, optimised (the compiler the machine gives: GCC on Debian)
#   test     clang with AddressSanitizer, UndefinedBehaviorSanitizer and fuzzing coverage: the tests and the
#            fuzz targets link the same objects
#   strict   the game alone, optimised with GCC and warnings as errors, as players' builds are made
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-release}
shift || true
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # Line tables are all a sanitizer report needs (full debug information made each test program a gigabyte);
  # -O1 keeps the whole-game runs and the fuzz targets at a usable speed under the sanitizers.
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
               -DMORDANE_SANITIZE=ON -DMORDANE_BUILD_FUZZERS=ON -DMORDANE_WERROR=ON
               "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1") ;;
  strict) flags=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ -DMORDANE_WERROR=ON
                 -DMORDANE_BUILD_TESTS=OFF -DMORDANE_BUILD_BENCHMARKS=OFF) ;;
  *) echo "usage: scripts/build.sh release|test|strict [--configure-only | TARGET...]" >&2; exit 2 ;;
esac

# The test and strict builds compile each folder's files in batches (unity builds, cmake/Layer.cmake): a fresh
# build takes a fraction of the time. MORDANE_UNITY=OFF compiles every file alone, for a quicker rebuild of the
# one file being changed; MORDANE_UNITY=ON batches the release build too.
unity=OFF
[ "$kind" != release ] && unity=ON
flags+=("-DMORDANE_UNITY=${MORDANE_UNITY:-$unity}")

# Rebuilds of other checkouts reuse objects when ccache is installed: paths inside the checkout are hashed
# relative to it, so a fresh clone in any folder finds what another checkout of the same sources compiled.
# Where no cache serves (a fresh CI machine, or CCACHE_DISABLE set), precompiled headers cut the cold compile
# instead; they name their build folder, so with a cache shared between checkouts they would only cause misses.
uses_ccache() {
  command -v ccache >/dev/null 2>&1 || return 1
  local disable=${CCACHE_DISABLE:-}
  case "${disable,,}" in
    "" | 0 | false | no | disable) return 0 ;;
    *) return 1 ;;
  esac
}
if uses_ccache; then
  launcher="env;CCACHE_BASEDIR=$PWD;ccache"
  flags+=("-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" -DMORDANE_PCH=OFF)
else
  flags+=(-DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= -DMORDANE_PCH=ON)
fi

cmake -S . -B "build/$kind" -G Ninja "${flags[@]}"
[ "${1:-}" = "--configure-only" ] && exit 0
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "build/$kind" --parallel "${MORDANE_JOBS:-$(nproc)}" "${targets[@]}"

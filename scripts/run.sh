#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only the game and what it links: the tests and benchmarks are built by scripts/test.sh.
scripts/build.sh release mordane
exec build/release/app/mordane "$@"

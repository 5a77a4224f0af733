#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, skipping those already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev python3
  clang libclang-rt-14-dev mold
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

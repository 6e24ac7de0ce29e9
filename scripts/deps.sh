#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail
need=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
      libsdl2-image-dev libcurl4-openssl-dev nlohmann-json3-dev libssl-dev libsqlite3-dev
      libkissfft-dev fonts-wqy-microhei libcpp-httplib-dev libgtest-dev libbenchmark-dev
      libbox2d-dev clang libclang-rt-14-dev)
[ "${1:-}" = "--with-tools" ] && need+=(sox lame)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

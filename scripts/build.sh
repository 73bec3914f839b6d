#!/usr/bin/env bash
# Configures and builds Brisvel into build/ (or $BRISVEL_BUILD_DIR).
#   scripts/build.sh            everything, tests included
#   scripts/build.sh brisvel    only the named targets
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${BRISVEL_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"

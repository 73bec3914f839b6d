#!/usr/bin/env bash
# Builds the Debian package of Brisvel from a Release build into out/.
#   scripts/package.sh [CMAKE OPTIONS...]
# e.g. scripts/package.sh -DBRISVEL_WEB_HOST=https://www.example.org
# The build folder is build-release (or $BRISVEL_PACKAGE_BUILD_DIR); the
# package's dependencies are computed from the program's libraries.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

"$root/scripts/deps.sh"

build_dir="${BRISVEL_PACKAGE_BUILD_DIR:-build-release}"
out_dir="${BRISVEL_PACKAGE_OUT_DIR:-$root/out}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVEL_BUILD_TESTS=OFF "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

rm -f "$build_dir"/packages/brisvel_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
mkdir -p "$out_dir"
for deb in "$build_dir"/packages/brisvel_*.deb; do
    cp "$deb" "$out_dir/"
    echo "Package written to $out_dir/$(basename "$deb")"
    dpkg-deb --field "$deb" Package Version Architecture Depends Recommends Suggests | sed 's/^/  /'
done

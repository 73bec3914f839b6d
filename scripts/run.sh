#!/usr/bin/env bash
# Installs what is missing, builds, and converts statements without a window.
#   scripts/run.sh                      converts the sample statement
#   scripts/run.sh a.pdf [b.pdf] out.ofx   converts your own
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/deps.sh"
"$root/scripts/build.sh" brisvel
brisvel="$root/${BRISVEL_BUILD_DIR:-build}/brisvel"

if (($# == 0)); then
    output="$root/out/harborview_checking_2023_05.ofx"
    mkdir -p "$root/out"
    set -- "$root/samples/harborview_checking_2023_05.pdf" "$output"
fi

output="${!#}"
"$brisvel" "$@"
echo "OFX written to $(realpath -m "$output")"

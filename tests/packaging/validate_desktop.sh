#!/usr/bin/env bash
# The menu entry passes the freedesktop.org validator without a complaint,
# hints included.
set -uo pipefail
file="$1"
if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate is not installed"
    exit 77
fi
output="$(desktop-file-validate "$file" 2>&1)"
status=$?
echo "$output"
[ "$status" -eq 0 ] && [ -z "$output" ]

#!/usr/bin/env bash
# Takes docs/main-window.png: the main window with the sample statement
# loaded, drawn on a virtual X display (xvfb-run) so no desktop is needed.
#   scripts/screenshot.sh [STATEMENT.pdf] [OUT.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${BRISVEL_BUILD_DIR:-build}"
statement="${1:-$root/tests/data/harborview_checking_2023_05.pdf}"
output="${2:-$root/docs/main-window.png}"

cmake --build "$build" --target brisvel_screenshot
mkdir -p "$(dirname "$output")"
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/tests/ui/brisvel_screenshot" "$statement" "$output"
else
    QT_QPA_PLATFORM=offscreen "$build/tests/ui/brisvel_screenshot" "$statement" "$output"
fi
echo "Picture written to $output"

#!/usr/bin/env bash
# Takes docs/main-window.png and docs/main-window-de.png: the main window
# with the sample statement loaded, in English and in German, drawn on a
# virtual X display (xvfb-run) so no desktop is needed.
#   scripts/screenshot.sh [STATEMENT.pdf] [OUT.png [LANGUAGE]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${BRISVEL_BUILD_DIR:-build}"
statement="${1:-$root/tests/data/harborview_checking_2023_05.pdf}"

cmake --build "$build" --target brisvel_screenshot

shoot() {   # OUT.png LANGUAGE
    mkdir -p "$(dirname "$1")"
    if command -v xvfb-run >/dev/null; then
        xvfb-run -a -s "-screen 0 1280x800x24" "$build/tests/ui/brisvel_screenshot" "$statement" "$1" "$2"
    else
        QT_QPA_PLATFORM=offscreen "$build/tests/ui/brisvel_screenshot" "$statement" "$1" "$2"
    fi
    echo "Picture written to $1"
}

if [ $# -ge 2 ]; then
    shoot "$2" "${3:-en}"
else
    shoot "$root/docs/main-window.png" en
    shoot "$root/docs/main-window-de.png" de
fi

#!/usr/bin/env bash
# The OCR benchmark. Builds Brisvel in Release (build-bench/), writes the
# benchmark's statement with a few pages and makes an image-only copy of it
# at 300 dpi (bench_scan), then times, best of a few runs each:
#   the engine alone: the `tesseract` command on page 1's bitmap (one thread)
#   one page:         `brisvel` converting the one-page scan, start to exit
#   n pages:          `brisvel` converting the n-page scan, start to exit
# and prints the cost of a page against the engine alone (target 1.2), the
# n pages against n single pages (target about half on two cores), the peak
# memory, and how many of the statement's transactions the scan gave.
#
#   bash bench/ocr.sh                       4 pages, 3 runs each
#   BENCH_OCR_PAGES=8 BENCH_RUNS=5 bash bench/ocr.sh
#   BENCH_BUILD_DIR=build BENCH_REUSE_BUILD=1 bash bench/ocr.sh
#       times an existing build (configured with -DBRISVEL_BUILD_BENCH=ON)
#       as it is: no packages checked, nothing reconfigured
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${BENCH_BUILD_DIR:-build-bench}"
pages="${BENCH_OCR_PAGES:-4}"
runs="${BENCH_RUNS:-3}"

if [ "${BENCH_REUSE_BUILD:-0}" != 1 ]; then
    "$root/scripts/deps.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBRISVEL_BUILD_TESTS=OFF -DBRISVEL_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --parallel "${BENCH_JOBS:-2}" \
    --target brisvel bench_statement bench_scan bench_measure >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME"

"$build/bench/bench_statement" "$work/one.pdf" "$work/one.tsv" 1 >/dev/null
"$build/bench/bench_scan" "$work/one.pdf" "$work/one-scan.pdf" "$work/one-page" 300
"$build/bench/bench_statement" "$work/many.pdf" "$work/many.tsv" "$pages" >/dev/null
"$build/bench/bench_scan" "$work/many.pdf" "$work/many-scan.pdf" "$work/many-page" 300

# How much of the statement the scan gives: dates and amounts found.
"$build/brisvel" --ocr-lang eng "$work/many-scan.pdf" "$work/out.ofx" 2>"$work/verdict.txt" || true
awk -F'\t' '{ printf "%s %.2f\n", $1, $2 }' "$work/many.tsv" | sort >"$work/expected.txt"
awk '/^<DTPOSTED>/ { date = substr($0, 11, 8) }
     /^<TRNAMT>/   { printf "%s %.2f\n", date, substr($0, 9) }' "$work/out.ofx" 2>/dev/null | sort >"$work/found.txt" || true
expected_count=$(wc -l <"$work/expected.txt")
right=$(comm -12 "$work/expected.txt" "$work/found.txt" | wc -l)
echo "check: $right of $expected_count transactions read right from the $pages-page scan"
sed 's/^/verdict: /' "$work/verdict.txt"

measure() { "$build/bench/bench_measure" "$runs" "$@"; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }

engine=$(measure env OMP_THREAD_LIMIT=1 tesseract "$work/one-page1.png" "$work/engine" -l eng)
one=$(measure "$build/brisvel" --ocr-lang eng "$work/one-scan.pdf" "$work/one.ofx")
many=$(measure "$build/brisvel" --ocr-lang eng "$work/many-scan.pdf" "$work/many.ofx")

awk -v runs="$runs" -v pages="$pages" \
    -v ew="$(field wall "$engine")" -v ec="$(field cpu "$engine")" \
    -v ow="$(field wall "$one")" -v oc="$(field cpu "$one")" -v om="$(field maxrss_kb "$one")" \
    -v mw="$(field wall "$many")" -v mc="$(field cpu "$many")" -v mm="$(field maxrss_kb "$many")" \
    'BEGIN {
        printf "scan: 300 dpi grey, %d pages; best of %d runs each\n", pages, runs
        printf "tesseract command, page 1:  %6.2f s wall  %6.2f s cpu\n", ew, ec
        printf "brisvel, 1-page scan:       %6.2f s wall  %6.2f s cpu  peak %6.1f MB\n", ow, oc, om / 1024
        printf "brisvel, %d-page scan:       %6.2f s wall  %6.2f s cpu  peak %6.1f MB\n", pages, mw, mc, mm / 1024
        printf "a page against the engine alone: %.2f wall, %.2f cpu (target 1.2)\n", ow / ew, oc / ec
        printf "%d pages against %d single pages: %.2f of the time (about 0.5 on two cores)\n", pages, pages, mw / (pages * ow)
    }'

#!/usr/bin/env bash
# The conversion benchmark. Builds Brisvel in Release (build-bench/), writes
# a long statement (150 pages by default), checks that the command-line
# conversion finds every one of its transactions, then times
#   the floor:      MuPDF opens the file and builds each page's text, nothing more
#   the conversion: `brisvel statement.pdf out.ofx`, start to exit
# a few times each and prints the best times, their ratio and the peak
# memory (max RSS) of the conversion.
#
#   bash bench/run.sh              150 pages, 5 runs each
#   BENCH_PAGES=300 BENCH_RUNS=9 bash bench/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${BENCH_BUILD_DIR:-build-bench}"
pages="${BENCH_PAGES:-150}"
runs="${BENCH_RUNS:-5}"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBRISVEL_BUILD_TESTS=OFF -DBRISVEL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --parallel "${BENCH_JOBS:-2}" \
    --target brisvel bench_statement bench_floor bench_measure >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The conversion reads its output choices from the settings file: an empty
# settings folder gives every run the defaults and leaves the user's alone.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME"

statement="$work/statement.pdf"
"$build/bench/bench_statement" "$statement" "$work/expected.tsv" "$pages"
"$build/brisvel" "$statement" "$work/out.ofx"

# Every row of the statement must come out: same dates, same amounts.
awk -F'\t' '{ printf "%s %.2f\n", $1, $2 }' "$work/expected.tsv" | sort >"$work/expected.txt"
awk '/^<DTPOSTED>/ { date = substr($0, 11, 8) }
     /^<TRNAMT>/   { printf "%s %.2f\n", date, substr($0, 9) }' "$work/out.ofx" | sort >"$work/found.txt"
expected_count=$(wc -l <"$work/expected.txt")
found_count=$(wc -l <"$work/found.txt")
if ! cmp -s "$work/expected.txt" "$work/found.txt"; then
    echo "check: FAILED, $found_count transactions read, $expected_count expected; first differences:"
    diff "$work/expected.txt" "$work/found.txt" | head -20
    exit 1
fi
echo "check: all $expected_count transactions read with their dates and amounts"

measure() { "$build/bench/bench_measure" "$runs" "$@"; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }

floor=$(measure "$build/bench/bench_floor" "$statement")
conversion=$(measure "$build/brisvel" "$statement" "$work/out.ofx")

awk -v runs="$runs" -v pages="$pages" \
    -v fw="$(field wall "$floor")" -v fc="$(field cpu "$floor")" -v fm="$(field maxrss_kb "$floor")" \
    -v cw="$(field wall "$conversion")" -v cc="$(field cpu "$conversion")" -v cm="$(field maxrss_kb "$conversion")" \
    'BEGIN {
        printf "statement:  %d pages, best of %d runs each\n", pages, runs
        printf "floor:      %6.3f s wall  %6.3f s cpu  peak %6.1f MB\n", fw, fc, fm / 1024
        printf "conversion: %6.3f s wall  %6.3f s cpu  peak %6.1f MB\n", cw, cc, cm / 1024
        printf "ratio:      %6.2f wall  %6.2f cpu  (target 1.5)\n", cw / fw, cc / fc
        printf "peak memory of the conversion: %.1f MB (target under 200 MB)\n", cm / 1024
    }'

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ (or $BRISVEL_FUZZ_BUILD_DIR)
# and fuzzes one of them.
#   scripts/fuzz.sh                          lists the targets
#   scripts/fuzz.sh TARGET [SECONDS] [ARGS]  fuzzes TARGET (600 s unless
#                                            given); ARGS go to libFuzzer
# The seeds of fuzz/corpus/TARGET are read, never changed; what the fuzzer
# learns collects in build-fuzz/corpus/TARGET. A crash, hang or broken
# promise is saved in build-fuzz/findings/TARGET/: fix it, then keep the
# input in fuzz/regressions/TARGET/ so the test suite replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$root/${BRISVEL_FUZZ_BUILD_DIR:-build-fuzz}"

targets=$(sed -n 's/^set(BRISVEL_FUZZ_TARGETS \(.*\))$/\1/p' "$root/fuzz/targets.cmake")
if (($# == 0)); then
    echo "usage: scripts/fuzz.sh TARGET [SECONDS] [LIBFUZZER ARGS...]"
    echo "targets: $targets"
    exit 0
fi
target="$1"
seconds="${2:-600}"
shift $(($# >= 2 ? 2 : 1))
if ! grep -qw -- "$target" <<<"$targets"; then
    echo "unknown target '$target'; targets: $targets" >&2
    exit 2
fi

# Longest input per target: enough for the texts each one reads (a few
# statement pages for the two statement targets) and no more, so the time
# goes into variety rather than size.
case "$target" in
    amount | date) max_len=256 ;;
    keywords) max_len=1024 ;;
    ini | language) max_len=4096 ;;
    statementtext) max_len=16384 ;;
    pdf) max_len=32768 ;;
    *) max_len=4096 ;;
esac

"$root/scripts/deps.sh"
for package in clang libclang-rt-dev; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        sudo=""
        if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
        break
    fi
done

CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRISVEL_FUZZ=ON -DBRISVEL_BUILD_TESTS=OFF >/dev/null
# Two fuzzers may be started side by side: their builds take turns.
flock "$build_dir/.build-lock" cmake --build "$build_dir" --parallel "${BRISVEL_FUZZ_JOBS:-2}" --target "fuzz_$target"

work="$build_dir/corpus/$target"
findings="$build_dir/findings/$target"
mkdir -p "$work" "$findings"

# Qt keeps some allocations until the process ends; the suppressions name
# only the libraries below our code.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
if [ -f "$root/tests/lsan.supp" ]; then
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}"
fi
export QT_QPA_PLATFORM=offscreen

inputs=("$work" "$root/fuzz/corpus/$target")
if [ -d "$root/fuzz/regressions/$target" ]; then inputs+=("$root/fuzz/regressions/$target"); fi
# The words the target's rules look for: Qt compares them outside the
# instrumented code, so the fuzzer cannot learn them on its own.
dictionary=()
if [ -f "$root/fuzz/dictionaries/$target.dict" ]; then dictionary=(-dict="$root/fuzz/dictionaries/$target.dict"); fi

exec "$build_dir/fuzz/fuzz_$target" "${inputs[@]}" \
    -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 "${dictionary[@]}" "$@"

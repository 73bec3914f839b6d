#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (or $BRISVEL_ASAN_BUILD_DIR)
# and runs the whole suite. The first memory error, undefined operation or
# leak fails the shard it happens in, with its stack trace and the name of
# the case that was running.
#
# Each test executable runs as a few shards rather than one process per case:
# a process takes about a second to start under the sanitizers, which on
# thousands of cases was most of the run.
#   scripts/test-sanitized.sh            every test
#   scripts/test-sanitized.sh -R parser  extra arguments go to ctest
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$root/${BRISVEL_ASAN_BUILD_DIR:-build-asan}"

"$root/scripts/deps.sh"
cmake -S "$root" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRISVEL_SANITIZE=ON \
    -DBRISVEL_TEST_SHARDS=$(( $(nproc) * 2 )) >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)"

# Leak checking stays on with no suppressions: Qt, fontconfig and MuPDF
# report nothing of their own in these tests, so every leak is ours.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1"

ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" "$@"

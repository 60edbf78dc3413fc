#!/bin/sh
# Builds the host inbound fuzzer with clang under ASan and UBSan in its own build folder, replays
# the seed corpus, then fuzzes for a fixed time with a fixed seed. Exits non-zero when the build
# fails or any input makes the fuzzer report a fault.
#
#   tests/fuzz/run-host-fuzz.sh [BUILD_DIR]     (default: build/fuzz under the source tree)
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/fuzz}"
cxx="${CRASHCOURSE_FUZZ_CXX:-clang++-14}"
cc="${CRASHCOURSE_FUZZ_CC:-clang-14}"
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "run-host-fuzz: $cxx not found; tools/setup-deps installs clang-14 and libclang-rt-14-dev" >&2
    exit 1
fi

flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCRASHCOURSE_FUZZ=ON -DCRASHCOURSE_TESTS=OFF >/dev/null
cmake --build "$build" --target host_inbound_fuzzer

fuzzer="$build/fuzz/host_inbound_fuzzer"
corpus="$root/fuzz/corpus/host_inbound"
work="$build/fuzz/host_inbound_work"
rm -rf "$work"
mkdir -p "$work"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
common="-max_len=70000 -artifact_prefix=$build/fuzz/ -print_final_stats=1"

echo "run-host-fuzz: replaying the seed corpus" >&2
# shellcheck disable=SC2086
"$fuzzer" $common -runs=0 "$corpus"
echo "run-host-fuzz: fuzzing for 20 seconds with seed 1" >&2
# New inputs go to the scratch folder (the first one named); the seed corpus stays as committed.
# shellcheck disable=SC2086
"$fuzzer" $common -seed=1 -max_total_time=20 "$work" "$corpus"

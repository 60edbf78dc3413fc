#!/bin/sh
# Builds the libFuzzer targets with clang under ASan and UBSan in their own build folder, then for
# each: replays its seed corpus and fuzzes for a short fixed time with a fixed seed. Exits non-zero
# when the build fails or any input makes a fuzzer report a fault.
#
#   tests/fuzz/run-fuzz.sh [BUILD_DIR]     (default: build/fuzz under the source tree)
#
#   host_inbound_fuzzer     host messages            fuzz/corpus/host_inbound
#   settings_file_fuzzer    settings.json texts      fuzz/corpus/settings_file
#   content_loaders_fuzzer  content files            every file under content/, fuzz/corpus/content_loaders
#   replay_file_fuzzer      replay files and bodies  fuzz/corpus/replay_file
#   text_table_fuzzer       the English text table   content/text, fuzz/corpus/text_table
#   course_file_fuzzer      course files             fuzz/corpus/course_file, content/courses
#   controller_mappings_fuzzer  gamecontrollerdb.txt files  fuzz/corpus/controller_mappings
set -eu
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/fuzz}"
cxx="${CRASHCOURSE_FUZZ_CXX:-clang++-14}"
cc="${CRASHCOURSE_FUZZ_CC:-clang-14}"
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "run-fuzz: $cxx not found; tools/setup-deps installs clang-14 and libclang-rt-14-dev" >&2
    exit 1
fi

flags="-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCRASHCOURSE_FUZZ=ON -DCRASHCOURSE_TESTS=OFF >/dev/null
cmake --build "$build" --target host_inbound_fuzzer settings_file_fuzzer content_loaders_fuzzer \
    replay_file_fuzzer text_table_fuzzer course_file_fuzzer controller_mappings_fuzzer

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"

# fuzz TARGET SECONDS MAX_LEN SEED_FOLDER...: new inputs go to a scratch folder (named first when
# fuzzing), so the committed seeds stay as they are.
fuzz() {
    target="$1" seconds="$2" maxlen="$3"
    shift 3
    fuzzer="$build/fuzz/$target"
    work="$build/fuzz/${target}_work"
    rm -rf "$work"
    mkdir -p "$work"
    common="-max_len=$maxlen -artifact_prefix=$build/fuzz/$target- -print_final_stats=1"
    echo "run-fuzz: $target: replaying the seed corpus" >&2
    # shellcheck disable=SC2086
    "$fuzzer" $common -runs=0 "$@"
    echo "run-fuzz: $target: fuzzing for $seconds seconds with seed 1" >&2
    # shellcheck disable=SC2086
    "$fuzzer" $common -seed=1 -max_total_time="$seconds" "$work" "$@"
}

fuzz host_inbound_fuzzer 20 70000 "$root/fuzz/corpus/host_inbound"
fuzz settings_file_fuzzer 10 70000 "$root/fuzz/corpus/settings_file"
fuzz content_loaders_fuzzer 10 200000 "$root/fuzz/corpus/content_loaders" "$root/content"
fuzz replay_file_fuzzer "${CRASHCOURSE_REPLAY_FUZZ_SECONDS:-10}" 100000 "$root/fuzz/corpus/replay_file"
fuzz text_table_fuzzer 10 300000 "$root/fuzz/corpus/text_table" "$root/content/text"
fuzz course_file_fuzzer 10 100000 "$root/fuzz/corpus/course_file" "$root/content/courses"
fuzz controller_mappings_fuzzer 10 100000 "$root/fuzz/corpus/controller_mappings"

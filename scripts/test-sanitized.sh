#!/usr/bin/env bash
# Builds Lorvane a second time in build-asan/ (clang, AddressSanitizer,
# UndefinedBehaviorSanitizer and libFuzzer's coverage), runs every test there,
# then every fuzz target over its seed corpus and for a short while more. A
# memory error or undefined behaviour stops the program that meets it, so the
# run fails. The fuzz targets share the build with the tests: one sanitized
# compile instead of two keeps a clean run on two cores well inside the hour.
#
#   LORVANE_FUZZ_SECONDS  the short run of each fuzz target (default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
build=build-asan

# -O1: the tests run several times faster than at -O0 and the stacks still
# name the line; no benchmarks, they are not run here.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DLORVANE_FUZZ=ON -DLORVANE_BUILD_TESTS=ON -DLORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# Leaks are not checked: Qt, fontconfig and the web engine keep caches and
# singletons until exit on purpose, and a suppression wide enough for them
# (any stack through Qt's libraries) would hide ours as well, since nearly
# every allocation of ours passes through Qt. The program's lifetime is one
# session, so a leak there costs memory, not data; use-after-free, overflows
# and undefined behaviour are what this run is for.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900

# Every fuzz target: each seed once, then a short run whose new inputs go to a
# scratch folder, so the committed corpus stays as it is. A failing target's
# whole log is printed; its input is kept in $build/fuzz-crashes/.
seconds="${LORVANE_FUZZ_SECONDS:-25}"
scratch="$root/$build/fuzz-scratch"
crashes="$root/$build/fuzz-crashes"
rm -rf "$scratch"
mkdir -p "$scratch" "$crashes"
targets=("$build"/tests/fuzz/*_fuzz)
[ -x "${targets[0]}" ] || { echo "no fuzz targets in $build/tests/fuzz" >&2; exit 1; }
failed=()
for target in "${targets[@]}"; do
  name="$(basename "$target" _fuzz)"
  corpus="tests/fuzz/$name"
  log="$scratch/$name.log"
  mkdir "$scratch/$name"
  if [ -d "$corpus" ] &&
     "$target" -artifact_prefix="$crashes/$name-" "$corpus"/* >"$log" 2>&1 &&
     "$target" -artifact_prefix="$crashes/$name-" -max_total_time="$seconds" -timeout=60 \
       "$scratch/$name" "$corpus" >>"$log" 2>&1; then
    echo "fuzz $name: $(grep -c . <(ls "$corpus")) seeds and ${seconds}s, $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1 | cut -d' ' -f2) runs, clean"
  else
    echo "fuzz $name FAILED${corpus:+ (seed corpus $corpus)}:" >&2
    cat "$log" >&2
    failed+=("$name")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets failed: ${failed[*]}" >&2; exit 1; }
rm -rf "$scratch"

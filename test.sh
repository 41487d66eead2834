#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
# SANITIZE=1 builds with ASan, LSan and UBSan in build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# Let clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

if [ "${SANITIZE:-0}" = "1" ]; then
  BUILD_DIR=build-sanitize
  EXTRA=(-DSANITIZE=ON -DBUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
else
  BUILD_DIR=build
  EXTRA=()
fi
WERROR_FLAG=-DWERROR=${WERROR:-OFF}

# About 1.4 GB of memory per compile job: the largest compile takes about 1 GB. The sanitized
# build keeps 2 GB a job, as its test programs' links (a few at once) take several GB each.
PER_JOB_KB=1400000
[ "${SANITIZE:-0}" = "1" ] && PER_JOB_KB=2000000
MEM_KB=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
JOBS=$(( MEM_KB / PER_JOB_KB ))
[ "$JOBS" -lt 2 ] && JOBS=2
[ "$JOBS" -gt "$(nproc)" ] && JOBS=$(nproc)

cmake -S . -B "$BUILD_DIR" -G Ninja "$WERROR_FLAG" "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"

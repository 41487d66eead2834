#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET SECONDS (e.g. scripts/fuzz.sh framework_json 60).
# Builds the libFuzzer programs with clang in build-fuzz/ (FUZZ=1 installs clang), starts from
# the target's stored corpus in fuzz/TARGET/corpus/ (seeded with files the project's writers made),
# and copies every input that crashed, leaked or hung into that corpus, where the normal test
# run (fuzz_corpus_tests) replays it from then on. The JSON readers' targets also stop on a read
# their own report calls clean that an independent parser reads otherwise (fuzz/ReadCheck.h): an
# emptied list or a defaulted record is a finding like a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (targets: $(ls fuzz/targets | sed 's/\.cpp$//' | tr '\n' ' '))" >&2
  exit 2
fi
TARGET=$1
SECONDS_TO_RUN=$2
if [ ! -f "fuzz/targets/$TARGET.cpp" ] && [ ! -f "fuzz/targets/games/$TARGET.cpp" ]; then  # games: fuzz/targets/games/
  echo "fuzz.sh: no target '$TARGET' (fuzz/targets/$TARGET.cpp)" >&2
  exit 2
fi
FUZZ=1 bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${JOBS:-3}
mkdir -p "$BUILD_DIR"
# Several runs may go at once: their builds take turns.
(
  flock 9
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DFUZZ=ON -DBUILD_TESTS=OFF -DBUILD_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  # Keeps going past a failed compile, so one build shows every file clang refuses.
  cmake --build "$BUILD_DIR" -j "$JOBS" --target "fuzz_$TARGET" -- -k 0
) 9>"$BUILD_DIR/.build.lock"

CORPUS="fuzz/$TARGET/corpus"
mkdir -p "$CORPUS"
WORK=$(mktemp -d)
# The saved-model targets write a game's save folder for every input: on a memory file system
# when there is one, which runs them several times faster.
FUZZ_TMP=$(mktemp -d -p "$( [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$WORK" "$FUZZ_TMP"' EXIT
export TMPDIR="$FUZZ_TMP"
mkdir -p "$WORK/new" "$WORK/found"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Runs of crashing inputs keep going (-fork) so one run can find more than one fault. The whole
# output (every report of a fault) stays in $BUILD_DIR/fuzz-TARGET.log.
LOG="$BUILD_DIR/fuzz-$TARGET.log"
set +e
"$BUILD_DIR/fuzz/fuzz_$TARGET" "$WORK/new" "$CORPUS" -max_total_time="$SECONDS_TO_RUN" -timeout=10 \
  -rss_limit_mb=2048 -max_len=65536 -artifact_prefix="$WORK/found/" -fork=1 -ignore_crashes=1 \
  -ignore_timeouts=1 -ignore_ooms=1 -print_final_stats=1 >"$LOG" 2>&1
tail -n 20 "$LOG"
set -e
found=0
for f in "$WORK"/found/*; do
  [ -f "$f" ] || continue
  cp "$f" "$CORPUS/$(basename "$f")"
  found=$((found + 1))
done
echo "fuzz.sh: $TARGET ran ${SECONDS_TO_RUN}s; $found failing input(s) kept in $CORPUS"

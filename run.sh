#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app with the given options.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja >/dev/null
MEM_KB=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
JOBS=$(( MEM_KB / 1400000 ))
[ "$JOBS" -lt 2 ] && JOBS=2
[ "$JOBS" -gt "$(nproc)" ] && JOBS=$(nproc)
cmake --build build --target app -j "$JOBS"
exec ./build/app/app "$@"

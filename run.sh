#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app with the given options. With none, the menu
# opens in a window when there is a display, and the app runs headless when there is not.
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
if [ "$#" -eq 0 ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/app/app --window
  fi
  ./build/app/app
  echo "run.sh: no display, so the app ran headless; to play, run ./run.sh --window where there is a display"
  exit 0
fi
exec ./build/app/app "$@"

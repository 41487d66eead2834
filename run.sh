#!/usr/bin/env bash
# Installs what is missing, builds, and runs the app with the given options.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target app
exec ./build/app/app "$@"

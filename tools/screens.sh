#!/usr/bin/env bash
# Writes the main screen of each game, and the game menu, to PNG through the app's --screenshot,
# at the two screen sizes the games ship for: for the README's pictures and for review.
#
#   tools/screens.sh OUT_DIR [APP] [FRAMES]
#
# APP defaults to build/app/app; FRAMES (the frame shown, 240 unless given) leaves time for each
# game's loading screen to finish. Every shot starts from an empty data folder, so no save from an
# earlier run (such as a remembered last game) changes what is shown.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 OUT_DIR [APP] [FRAMES]" >&2
    exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/.." && pwd)
app=${2:-$root/build/app/app}
frames=${3:-240}
if [[ ! -x $app ]]; then
    echo "$0: no app at $app (build the app target first)" >&2
    exit 1
fi
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

failed=0
shoot() {  # NAME SIZE [--game GAME]
    local name=$1 size=$2
    shift 2
    local png="$out/$name-$size.png" dir="$data/$name-$size"
    mkdir -p "$dir"
    if "$app" --frames "$frames" --size "$size" --data-dir "$dir" --screenshot "$png" "$@" >"$dir/log.txt" 2>&1 &&
        [[ -s $png ]]; then
        echo "$png"
    else
        echo "$0: $name at $size failed; its log:" >&2
        tail -n 20 "$dir/log.txt" >&2
        failed=1
    fi
}

for size in 720x1280 1080x2160; do
    shoot menu "$size"
    for game in Proj_Gearloft Proj_Brov3D Proj_pemto DwPuzzle; do
        shoot "$game" "$size" --game "$game"
    done
done
exit $failed

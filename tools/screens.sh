#!/usr/bin/env bash
# Writes the main screen of each game, and the game menu, to PNG through the app's --screenshot,
# at the two screen sizes the games ship for, on a Chinese device (the stand-in's default) and on an
# English one: for the README's pictures and for review.
#
#   tools/screens.sh OUT_DIR [APP] [FRAMES]
#
# The play screens (NAME-play-SIZE[-en].png: DwPuzzle with a cup lifted, pemto after a launch,
# Brov3D's first board, Gearloft's floor at the tutorial's first step) are reached by taps in the
# app's own loop: the play tests' screen runs write them when build/tests/play_tests is built.
#
# Shots are named NAME-SIZE.png (Chinese) and NAME-SIZE-en.png (English). APP defaults to
# build/app/app; FRAMES (the frame shown, 240 unless given) leaves time for each game's loading
# screen to finish. Every shot starts from an empty data folder, so no save from an earlier run
# (such as a remembered last game) changes what is shown; the English shots' folder holds only the
# stand-in's device language, `{"getSystemLanguage": 0}`.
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
shoot() {  # NAME SIZE LANG [--game GAME]   (LANG: zh or en)
    local name=$1 size=$2 lang=$3
    shift 3
    local suffix=""
    [[ $lang == en ]] && suffix="-en"
    local png="$out/$name-$size$suffix.png" dir="$data/$name-$size$suffix"
    mkdir -p "$dir/persistent"
    [[ $lang == en ]] && echo '{"getSystemLanguage": 0}' >"$dir/persistent/NativeSettings.json"
    if "$app" --frames "$frames" --size "$size" --data-dir "$dir" --screenshot "$png" "$@" >"$dir/log.txt" 2>&1 &&
        [[ -s $png ]]; then
        echo "$png"
    else
        echo "$0: $name at $size failed; its log:" >&2
        tail -n 20 "$dir/log.txt" >&2
        failed=1
    fi
}

for lang in zh en; do
    for size in 720x1280 1080x2160; do
        shoot menu "$size" "$lang"
        for game in Proj_Gearloft Proj_Brov3D Proj_pemto DwPuzzle; do
            shoot "$game" "$size" "$lang" --game "$game"
        done
    done
done
plays=$root/build/tests/play_tests
if [[ -x $plays ]]; then
    if ! PLAYBOX_SHOTS=$out "$plays" --gtest_filter='Devices/*' >"$data/plays.txt" 2>&1; then
        echo "$0: the play screens failed; their log:" >&2
        grep -E '^\[  FAILED|Failure' "$data/plays.txt" >&2 || tail -n 20 "$data/plays.txt" >&2
        failed=1
    fi
    ls "$out"/*-play-*.png 2>/dev/null || true
else
    echo "$0: no play screens: build the play_tests target for them" >&2
fi
exit $failed

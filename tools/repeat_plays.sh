#!/usr/bin/env bash
# Runs each play test matching a GoogleTest filter many times, several processes side by side, and
# says per test how many runs passed. A play that waits on physics or on real frame times must pass
# every run; this is the by-hand check for that (not part of CI, whose time it would multiply).
#
#   tools/repeat_plays.sh FILTER [RUNS] [JOBS] [PROGRAM]
#
# FILTER is a --gtest_filter pattern ('Screens/GearloftPlay.*', '*RealClock'); RUNS per test
# (default 20); JOBS processes at once (default: half the cores; a play uses a little more than one
# core, and a loaded machine only makes real-clock frames longer, which the plays must bear);
# PROGRAM defaults to build/tests/play_tests. Each run has its own data folder (the play fixture
# makes one), so runs side by side share nothing. Logs go to a new folder
# ${TMPDIR:-/tmp}/playbox-repeats.XXXXXX of each call, so calls side by side share nothing either;
# the runs start a link (or copy) of the program made there, so a rebuild meanwhile changes no run.
# The exit status is 1 when any run failed, and the failed runs' logs are listed.
set -euo pipefail

if [[ $# -lt 1 ]]; then
    echo "usage: $0 FILTER [RUNS] [JOBS] [PROGRAM]" >&2
    exit 2
fi
filter=$1
runs=${2:-20}
jobs=${3:-$(( ($(nproc) + 1) / 2 ))}
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${4:-$root/build/tests/play_tests}")
if [[ ! -x $program ]]; then
    echo "$0: no test program at $program (build the play_tests target first)" >&2
    exit 1
fi

out=$(mktemp -d "${TMPDIR:-/tmp}/playbox-repeats.XXXXXX")
run_dir=$(dirname "$program")
ln "$program" "$out/program" 2>/dev/null || cp "$program" "$out/program"
program=$out/program

# The test names, suite and test joined, from the program's own list.
mapfile -t tests < <("$program" --gtest_list_tests --gtest_filter="$filter" 2>/dev/null |
    awk '/^[^ ]/ && /\.$/ { suite = $1; next } /^  / { print suite $1 }')
if [[ ${#tests[@]} -eq 0 ]]; then
    echo "$0: no test matches $filter" >&2
    exit 1
fi
echo "${#tests[@]} tests x $runs runs, $jobs at a time; logs in $out"

queue=$out/queue.txt
: > "$queue"
for run in $(seq 1 "$runs"); do
    for i in "${!tests[@]}"; do echo "$i $run" >> "$queue"; done
done
printf '%s\n' "${tests[@]}" > "$out/tests.txt"

export program out run_dir
one() {
    local name
    name=$(sed -n "$(( $1 + 1 ))p" "$out/tests.txt")
    local log=$out/$1-$2.log start=$SECONDS
    (cd "$run_dir" && "$program" --gtest_filter="$name" --gtest_also_run_disabled_tests) \
        > "$log" 2>&1 && rc=0 || rc=$?
    # A run passes only when the program passed and really ran the one test.
    if [[ $rc -eq 0 ]] && ! grep -q '^\[  PASSED  \] 1 test' "$log"; then rc=99; fi
    echo "$1 $rc $(( SECONDS - start )) $log" >> "$out/results.txt"
}
export -f one
xargs -P "$jobs" -L 1 bash -c 'one "$0" "$1"' < "$queue"

failed=0
for i in "${!tests[@]}"; do
    read -r passed total seconds < <(awk -v i="$i" '$1 == i { n++; if ($2 == 0) p++; t += $3 }
        END { printf "%d %d %d\n", p, n, (n ? t / n : 0) }' "$out/results.txt")
    echo "${tests[$i]}: $passed/$total passed, ${seconds} s a run"
    [[ $passed -eq $total ]] || failed=1
done
if [[ $failed -ne 0 ]]; then
    echo "failed runs:"
    while read -r i rc _ log; do
        [[ $rc -eq 0 ]] || echo "  ${tests[$i]} (exit $rc): $log"
    done < "$out/results.txt"
    exit 1
fi

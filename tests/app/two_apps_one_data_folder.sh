#!/bin/sh
# Two apps started on one data folder: the second says so on one line and exits with 2 while the
# first runs on; once the first is gone (killed, so it released nothing itself) the folder starts
# again, and the temp files of writes that never finished are removed. Prints "ok: ..." when all of that holds, else "FAIL: ..." lines.
#   tests/app/two_apps_one_data_folder.sh APP WORK_FOLDER
app=$1
work=$2
dir="$work/data"
rm -rf "$work"
mkdir -p "$work"

# The first app runs until it is stopped.
"$app" --data-dir "$dir" --frames 100000000 >"$work/first.log" 2>&1 &
first=$!
# It holds the folder once its id is in the lock file (written after the lock is taken).
waited=0
while [ "$(cat "$dir/app.lock" 2>/dev/null)" != "$first" ]; do
  if ! kill -0 "$first" 2>/dev/null; then
    echo "FAIL: the first app ended before it held its data folder: $(tail -n 3 "$work/first.log")"
    exit 1
  fi
  waited=$((waited + 1))
  if [ $waited -gt 1200 ]; then
    echo "FAIL: the first app never held its data folder"
    kill -KILL "$first"
    exit 1
  fi
  sleep 0.1
done

second=$("$app" --data-dir "$dir" --frames 1 2>&1)
secondCode=$?
secondLines=$(printf '%s\n' "$second" | wc -l)
firstAlive=no
kill -0 "$first" 2>/dev/null && firstAlive=yes
kill -KILL "$first" 2>/dev/null
wait "$first" 2>/dev/null

# A write killed before its rename leaves its temp file; the next app to hold the folder removes
# it, and nothing else.
mkdir -p "$dir/persistent/LocalFile"
left="$dir/persistent/LocalFile/UserData.txt.4242-7.tmp"
kept="$dir/persistent/notes.tmp"
echo half > "$left"
echo mine > "$kept"
"$app" --data-dir "$dir" --frames 1 >"$work/third.log" 2>&1
thirdCode=$?

failed=0
if [ $secondCode -ne 2 ]; then echo "FAIL: the second app ended with $secondCode, not 2"; failed=1; fi
if [ "$secondLines" -ne 1 ]; then echo "FAIL: the second app wrote $secondLines lines, not one:"; printf '%s\n' "$second"; failed=1; fi
case "$second" in
  "app: the data folder '$dir' is in use by another running app (process $first);"*) ;;
  *) echo "FAIL: the second app's line does not name the folder and the first app: $second"; failed=1 ;;
esac
if [ $firstAlive != yes ]; then echo "FAIL: the first app did not run on: $(tail -n 3 "$work/first.log")"; failed=1; fi
if [ $thirdCode -ne 0 ]; then echo "FAIL: a start after the first was killed ended with $thirdCode: $(tail -n 3 "$work/third.log")"; failed=1; fi
if [ -e "$left" ]; then echo "FAIL: a dead writer's temp file was left in the data folder"; failed=1; fi
if [ ! -e "$kept" ]; then echo "FAIL: a file that is no write's temp file was removed"; failed=1; fi
[ $failed -eq 0 ] || exit 1
echo "ok: the second app on one data folder ended with 2 and said: $second"
echo "ok: the first ran on, and after it was killed the folder started again, without its temp files"

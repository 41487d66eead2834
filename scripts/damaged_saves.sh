#!/usr/bin/env bash
# Starts each game on damaged saves and checks that it copes: scripts/damaged_saves.sh [GAME...]
# ("two-processes" as a GAME: only the case of two apps on one data folder).
# (scripts/damaged_saves.sh --sweep [GAME...]: every model with edge values, see sweep below).
#
# Every case starts the app once on a fresh data folder (the game writes its saves), damages one
# saved model as the game would have written it (a value out of range, or the file cut short and
# enciphered again), and starts the game again. It passes when that second start ends cleanly
# (no sanitizer report), the log names what was refused, the damaged file is kept aside as
# "<file>.corrupt-<time>" byte for byte, and the values the case put in as the player's progress
# are still in the rewritten save.
#
# Needs build-sanitize/app/app and a corpus-replay program for its --decipher / --encipher
# (`SANITIZE=1 ./test.sh` builds both in build-sanitize/). APP=... and CIPHER=... choose others.
set -uo pipefail
cd "$(dirname "$0")/.."
APP=${APP:-build-sanitize/app/app}
CIPHER=${CIPHER:-build-sanitize/fuzz/fuzz_gearloft_corpus_tests}
FRAMES=${FRAMES:-300}
for tool in "$APP" "$CIPHER"; do
  if [ ! -x "$tool" ]; then
    echo "damaged_saves: $tool is missing (/tmp/devbuild.sh app fuzz_gearloft_corpus_tests)" >&2
    exit 2
  fi
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

passed=0
failed=0

# The app, waiting first while a build is relinking it (the work tree is shared).
wait_for_app() {
  local waited=0
  while [ ! -x "$APP" ] && [ $waited -lt 300 ]; do sleep 2; waited=$((waited + 2)); done
}
app() { wait_for_app; "$APP" "$@"; }
app_within() { local limit=$1; shift; wait_for_app; timeout "$limit" "$APP" "$@"; }

# Replaces, in the plain text on stdin, each regular expression PATTERN by TEXT (pairs of args).
replace() {
  python3 -c '
import re, sys
text = sys.stdin.read()
args = sys.argv[1:]
for pattern, repl in zip(args[0::2], args[1::2]):
    text, n = re.subn(pattern, repl, text, count=1)
    if n == 0:
        sys.exit("damaged_saves: no " + pattern + " in the save")
sys.stdout.write(text)' "$@"
}

cut_half() { python3 -c 'import sys; t = sys.stdin.read(); sys.stdout.write(t[: len(t) // 2])'; }

# case NAME GAME MODEL KIND LOG_TEXT KEPT_REGEX... -- EDIT_ARGS...
#   KIND "value": the EDIT_ARGS pairs (pattern, text) are applied to the save (a bare word, NaN,
#   null, an id no table has, a value past play's bounds, a cut time; '^.*$' '{}' for no fields);
#   KIND "cut": they are applied, then the plain text is cut in half;
#   KIND "garbage": the file is enciphered text that is no JSON; KIND "bytes": the file itself is
#   cut in half (it no longer deciphers); KIND "empty": the file is made 0 bytes.
#   LOG_TEXT must appear in an error or warning line of the second start's log; each KEPT_REGEX must match the save after it.
run_case() {
  local name=$1 game=$2 model=$3 kind=$4 logText=$5
  shift 5
  local kept=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do kept+=("$1"); shift; done
  shift
  local dir="$WORK/$name" problems=()
  local saves="$dir/persistent/LocalFile/$game"
  local file="$saves/$model.txt"
  app --data-dir "$dir" --game "$game" --frames "$FRAMES" >"$dir.first.log" 2>&1
  if [ ! -f "$file" ]; then
    echo "FAIL $name: the first start wrote no $model.txt (log: $dir.first.log)"
    failed=$((failed + 1))
    return
  fi
  local plain
  plain=$("$CIPHER" --decipher "$file") || { echo "FAIL $name: $model.txt does not decipher"; failed=$((failed + 1)); return; }
  if [ "$kind" = cut ]; then
    printf '%s' "$plain" | replace "$@" | cut_half | "$CIPHER" --encipher "$file"
  elif [ "$kind" = garbage ]; then
    printf 'not a save at all' | "$CIPHER" --encipher "$file"
  elif [ "$kind" = bytes ]; then
    python3 -c 'import sys; p = sys.argv[1]; b = open(p, "rb").read(); open(p, "wb").write(b[: len(b) // 2])' "$file"
  elif [ "$kind" = empty ]; then
    : >"$file"
  else
    printf '%s' "$plain" | replace "$@" | "$CIPHER" --encipher "$file"
  fi
  cp "$file" "$dir.damaged"
  local others
  others=$(cd "$saves" && ls | grep -v "^$model\.txt" | sort)

  app --data-dir "$dir" --game "$game" --frames "$FRAMES" >"$dir.log" 2>&1
  local rc=$?
  [ $rc -eq 0 ] || problems+=("the app ended with $rc")
  if grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:" "$dir.log"; then
    problems+=("a sanitizer report: $(grep -m1 "ERROR: \|runtime error:" "$dir.log")")
  fi
  local refused
  refused=$(grep -E '^\[(E|W)\]' "$dir.log" | grep -F -m1 -- "$logText")
  [ -n "$refused" ] || problems+=("no error line with \"$logText\"")
  local aside
  aside=$(ls "$saves" | grep "^$model\.txt\.corrupt-" | head -n1)
  if [ -z "$aside" ]; then
    problems+=("no $model.txt.corrupt-<time> kept aside")
  elif ! cmp -s "$saves/$aside" "$dir.damaged"; then
    problems+=("$aside is not the damaged file")
  fi
  local now
  now=$("$CIPHER" --decipher "$file" 2>/dev/null) || problems+=("the rewritten $model.txt does not decipher")
  for pattern in "${kept[@]}"; do
    printf '%s' "$now" | grep -Eq -- "$pattern" || problems+=("the save lost $pattern: $(printf '%s' "$now" | head -c 300)")
  done
  # Every other save is still there and none of them was set aside.
  local after
  after=$(cd "$saves" && ls | grep -v "^$model\.txt" | sort)
  [ "$after" = "$others" ] || problems+=("other saves changed: $(comm -3 <(echo "$others") <(echo "$after") | tr '\n' ' ')")

  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name: $game $model.txt ($kind) -> log: ${refused:0:220}"
    if [ ${#kept[@]} -eq 0 ]; then
      echo "       kept aside as $aside; the model starts afresh, the other saves stay"
    else
      echo "       kept aside as $aside; the save still holds ${kept[*]}"
    fi
    passed=$((passed + 1))
  else
    echo "FAIL $name: $game $model.txt ($kind)"
    for p in "${problems[@]}"; do echo "       $p"; done
    echo "       log: $dir.log"
    cp "$dir.log" "/tmp/damaged_saves-$name.log" 2>/dev/null && echo "       copied to /tmp/damaged_saves-$name.log"
    failed=$((failed + 1))
  fi
}

wanted() { [ ${#GAMES[@]} -eq 0 ] || printf '%s\n' "${GAMES[@]}" | grep -qx "$1"; }

# Numbers that are JSON values (after ":" , "[" or ","), and a file that is only a number.
NUMBERS='
import re, sys
NUMBER = re.compile(r"(^|[:\[,]\s*)-?[0-9]+(\.[0-9]+)?(?=\s*[,\]}]|$)")
'
# --sweep: every saved model of the game, with every number in it set to each edge value of the
# integer and float types in turn (one start each; SWEEP_EDGES="..." chooses the values). A start
# passes when it ends by itself within SWEEP_TIMEOUT seconds, with no sanitizer report and every
# other save still in place.
sweep() {
  local game=$1 fresh="$WORK/sweep-$game"
  app --data-dir "$fresh" --game "$game" --frames "$FRAMES" >"$fresh.log" 2>&1
  local saves="$fresh/persistent/LocalFile/$game"
  local edges=(${SWEEP_EDGES:-2147483647 -2147483648 9223372036854775807 -9223372036854775808 1e30})
  for path in "$saves"/*.txt; do
    local model
    model=$(basename "$path" .txt)
    local plain
    plain=$("$CIPHER" --decipher "$path") || continue
    # With SWEEP_EACH=1 each number of the file gets each edge on its own (one start apiece).
    local places=(all)
    if [ "${SWEEP_EACH:-0}" = 1 ]; then
      local count
      count=$(printf '%s' "$plain" | python3 -c "$NUMBERS"'
print(len(NUMBER.findall(sys.stdin.read())))')
      # SWEEP_PLACES=N: only the first N numbers of each file.
      [ -n "${SWEEP_PLACES:-}" ] && [ "$count" -gt "$SWEEP_PLACES" ] && count=$SWEEP_PLACES
      places=($(seq 0 $((count - 1))))
    fi
    for place in "${places[@]}"; do
    for edge in "${edges[@]}"; do
      local name="sweep-$game-$model-$edge" dir="$WORK/run"
      [ "$place" = all ] || name="sweep-$game-$model-$place-$edge"
      rm -rf "$dir"
      cp -r "$fresh" "$dir"
      printf '%s' "$plain" | python3 -c "$NUMBERS"'
edge, place = sys.argv[1], sys.argv[2]
text = sys.stdin.read()
seen = [-1]
def swap(m):
    seen[0] += 1
    return m.group(1) + edge if place == "all" or int(place) == seen[0] else m.group(0)
sys.stdout.write(NUMBER.sub(swap, text))' "$edge" "$place" | "$CIPHER" --encipher "$dir/persistent/LocalFile/$game/$model.txt"
      local before
      before=$(cd "$dir/persistent/LocalFile/$game" && ls *.txt | sort)
      local start=$SECONDS
      app_within "${SWEEP_TIMEOUT:-120}" --data-dir "$dir" --game "$game" --frames "$FRAMES" >"$dir.log" 2>&1
      local rc=$? took=$((SECONDS - start)) problems=()
      [ $rc -eq 124 ] && problems+=("still running after ${SWEEP_TIMEOUT:-120}s")
      [ $rc -ne 0 ] && [ $rc -ne 124 ] && problems+=("the app ended with $rc")
      grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:" "$dir.log" &&
        problems+=("$(grep -m1 "ERROR: \|runtime error:" "$dir.log")")
      local after
      after=$(cd "$dir/persistent/LocalFile/$game" && ls *.txt | sort)
      [ "$after" = "$before" ] || problems+=("saves went missing: $(comm -23 <(echo "$before") <(echo "$after") | tr '\n' ' ')")
      if [ ${#problems[@]} -eq 0 ]; then
        local refused
        refused=$(grep -E '^\[(E|W)\]' "$dir.log" | grep -F -m1 "$model" | head -c 160)
        echo "ok   $name (${took}s)${refused:+: $refused}"
        passed=$((passed + 1))
      else
        echo "FAIL $name (${took}s): ${problems[*]}"
        cp "$dir.log" "/tmp/damaged_saves-$name.log" 2>/dev/null && echo "       log copied to /tmp/damaged_saves-$name.log"
        failed=$((failed + 1))
      fi
    done
    done
  done
}

if [ "${1:-}" = "--sweep" ]; then
  shift
  GAMES=("$@")
  [ ${#GAMES[@]} -gt 0 ] || GAMES=(Proj_Gearloft Proj_Brov3D Proj_pemto DwPuzzle)
  for game in "${GAMES[@]}"; do sweep "$game"; done
  echo "damaged_saves --sweep: $passed passed, $failed failed"
  [ $failed -eq 0 ]
  exit
fi

GAMES=("$@")

# Progress a first start's save is given and the rewritten save must still hold, for the cases
# that damage another field of the same record: KEPT_REGEX -- PATTERN TEXT, ahead of the case's
# own edits.
GEARLOFT_GOLD=('"Glod":"123456"' -- '"Glod":"0"' '"Glod":"123456"')
BROV3D_COINS=('"CoinNum":4321' -- '"CoinNum":0' '"CoinNum":4321')
BROV3D_LEVEL=('"LevelId":3,' -- '"LevelId":1,' '"LevelId":3,')
DWPUZZLE_LEVEL=('"CurLevelIndex":5,' -- '"CurLevelIndex":1' '"CurLevelIndex":5')

if wanted Proj_Gearloft; then
  # A repeating research bought 2147483647 times: read as the most a player can buy.
  run_case gearloft-research Proj_Gearloft ResearchManager value "loopCount 2147483647 of research 12 is out of range" \
    '"loopCount":\[10000,0\]' '"loopId":\[12,30\]' -- '"loopCount":\[0,' '"loopCount":[2147483647,'
  # An exit time at the 64-bit minimum: refused, the time away counts from now.
  run_case gearloft-offline Proj_Gearloft OfflineManager value "exit time -9223372036854775808 is out of range" '^[1-9][0-9]*$' -- '^[0-9]+' '-9223372036854775808'
  # A daily reward with 2147483647 uses left today: read as the uses its row gives a day.
  run_case gearloft-dayreward Proj_Gearloft DayRewardManager value "times 2147483647 of reward 1 is out of range" \
    '"id":1,"times":3' '"id":2,"times":2' -- '"id":1,"times":3' '"id":1,"times":2147483647'
  # The player's record cut short: the gold and diamonds before the cut stay.
  run_case gearloft-player-cut Proj_Gearloft PlayerManager cut "PlayerManager.txt is cut short" \
    '"Glod":"123456"' '"Diamond":77,' -- '"Glod":"0"' '"Glod":"123456"' '"Diamond":0' '"Diamond":77'
  # Achievements that are no JSON at all, and a plane file cut in half as it lies on the disk:
  # both kept aside at once, the models start afresh, every other save stays.
  run_case gearloft-achievement-garbage Proj_Gearloft AchievementModel garbage "AchievementModel.txt does not parse" --
  run_case gearloft-plane-bytes Proj_Gearloft PlaneManager bytes "PlaneManager.txt cannot be deciphered" --
  # A file of 0 bytes (no model writes an empty text): kept aside as damage, not read as no save.
  run_case gearloft-plane-empty Proj_Gearloft PlaneManager empty "PlaneManager.txt is empty (0 bytes)" --
  # The task list cut short: the tasks before the cut keep their states.
  run_case gearloft-task-cut Proj_Gearloft TaskManager cut "TaskManager.txt is cut short" \
    '"id":1,"taskState":\{"value__":2\}' -- '^' ''
  # An exit time cut in half (a day in 1970): counted from now, no offline earnings.
  run_case gearloft-offline-cut Proj_Gearloft OfflineManager value "exit time 17987 is out of range" '^[1-9][0-9]{9,}$' -- \
    '^[0-9]+' '17987'
  # Diamonds as NaN: the record does not parse and is kept aside; the other saves stay.
  run_case gearloft-player-nan Proj_Gearloft PlayerManager value "PlayerManager.txt does not parse" -- \
    '"Diamond":[0-9]+' '"Diamond":NaN'
  # A task the table does not have: dropped, and the file kept aside before the fresh tasks replace it.
  run_case gearloft-task-unknown Proj_Gearloft TaskManager value "TaskManager.txt holds 1 tasks" '"datas":\[' -- \
    '"datas":\[' '"datas":[{"id":999999,"taskState":{"value__":1}},'
  # The first task null: reported, the file kept aside (the writer never writes a null task).
  run_case gearloft-task-null Proj_Gearloft TaskManager value "could not read datas[0]" '"datas":\[' -- \
    '"datas":\[' '"datas":[null,'
  # The diamonds left out, or given twice: reported, the gold kept.
  run_case gearloft-diamond-missing Proj_Gearloft PlayerManager value "could not read Diamond" "${GEARLOFT_GOLD[@]}" \
    '"Diamond":[0-9]+,?' ''
  run_case gearloft-diamond-twice Proj_Gearloft PlayerManager value "could not read Diamond" "${GEARLOFT_GOLD[@]}" \
    '"Diamond":[0-9]+' '"Diamond":77,"Diamond":0'
  # An achievement's saved reward that no reward row has: the row's reward again, the file kept aside.
  run_case gearloft-achievement-reward Proj_Gearloft AchievementModel value "reward ids no reward row has" \
    '"rewardId":96001' -- '"rewardId":96001' '"rewardId":999999'
fi
if wanted Proj_Brov3D; then
  # A last login at the 64-bit minimum and a level below the first: both refused, coins kept.
  run_case brov3d-login Proj_Brov3D PlayerDataMgr value "LastLoginDate" \
    '"CoinNum":4321' '"LevelId":1,' -- '"CoinNum":0' '"CoinNum":4321' '"LastLoginDate":[0-9]+' '"LastLoginDate":-9223372036854775808' \
    '"LevelId":1' '"LevelId":-2147483648'
  # The record cut short: the level and coins before the cut stay.
  run_case brov3d-cut Proj_Brov3D PlayerDataMgr cut "PlayerDataMgr.txt is cut short" \
    '"LevelId":3,' '"CoinNum":4321' -- '"LevelId":1' '"LevelId":3' '"CoinNum":0' '"CoinNum":4321'
  # Tickets past what play reaches: read as the most a player holds, the coins kept.
  run_case brov3d-tickets Proj_Brov3D PlayerDataMgr value "BattleModeTicket" '"BattleModeTicket":1000000' '"CoinNum":4321' -- \
    '"CoinNum":0' '"CoinNum":4321' '"BattleModeTicket":[0-9]+' '"BattleModeTicket":2147483647'
  # A record holding none of its fields: kept aside, the game starts afresh.
  run_case brov3d-nofields Proj_Brov3D PlayerDataMgr value "PlayerDataMgr.txt holds none of the record's fields" -- '^.*$' '{}'
  # The record made 0 bytes: kept aside as damage, not read as no save.
  run_case brov3d-empty Proj_Brov3D PlayerDataMgr empty "PlayerDataMgr.txt is empty (0 bytes)" --
  # The owned skins as a number, as text, or with a null among them: reported, never saved back
  # emptied; the coins kept.
  run_case brov3d-skins-number Proj_Brov3D PlayerDataMgr value "could not read SkinIDs" "${BROV3D_COINS[@]}" \
    '"SkinIDs":\[[^]]*\]' '"SkinIDs":7'
  run_case brov3d-skins-text Proj_Brov3D PlayerDataMgr value "could not read SkinIDs" "${BROV3D_COINS[@]}" \
    '"SkinIDs":\[[^]]*\]' '"SkinIDs":"1001,2001"'
  run_case brov3d-skins-null Proj_Brov3D PlayerDataMgr value "could not read SkinIDs[1]" "${BROV3D_COINS[@]}" \
    '"SkinIDs":\[([0-9]+),' '"SkinIDs":[\1,null,'
  # The role as a number: reported, not saved back as a nameless role; the coins kept.
  run_case brov3d-role-number Proj_Brov3D PlayerDataMgr value "could not read RoleData" "${BROV3D_COINS[@]}" \
    '"RoleData":\{[^}]*\}' '"RoleData":5'
  # The coins left out, their key misspelt, or given twice: reported, the level kept.
  run_case brov3d-coins-missing Proj_Brov3D PlayerDataMgr value "could not read CoinNum" "${BROV3D_LEVEL[@]}" \
    '"CoinNum":[0-9]+,' ''
  run_case brov3d-coins-key Proj_Brov3D PlayerDataMgr value "could not read CoinNum" "${BROV3D_LEVEL[@]}" \
    '"CoinNum":' '"CoinNun":'
  run_case brov3d-coins-twice Proj_Brov3D PlayerDataMgr value "could not read CoinNum" "${BROV3D_LEVEL[@]}" \
    '"CoinNum":[0-9]+' '"CoinNum":4321,"CoinNum":0'
fi
if wanted Proj_pemto; then
  # Gold beyond the 32-bit range: refused as none, the best score kept.
  run_case pemto-gold Proj_pemto PlayerManager value "could not read gold" '"highestScore":777' '"gold":0,' -- \
    '"gold":0' '"gold":99999999999' '"highestScore":0' '"highestScore":777'
  # A level past the table's last: read as the last level, the best score kept.
  run_case pemto-level Proj_pemto PlayerManager value "levelId 2147483647 is no level of the table" \
    '"highestScore":777' -- '"levelId":[0-9]+' '"levelId":2147483647' '"highestScore":0' '"highestScore":777'
  # Gold as null: that field reads as none, the best score kept.
  run_case pemto-gold-null Proj_pemto PlayerManager value "PlayerManager.txt holds values that do not fit" \
    '"highestScore":777' -- '"gold":[0-9]+' '"gold":null' '"highestScore":0' '"highestScore":777'
  # The table's balls that are no JSON: kept aside, the game starts on an empty table.
  run_case pemto-balls-garbage Proj_pemto BallManager garbage "BallManager.txt does not parse" --
  # The balls made 0 bytes: kept aside as damage, not read as no save.
  run_case pemto-balls-empty Proj_pemto BallManager empty "BallManager.txt is empty (0 bytes)" --
  # The gold left out: reported, the best score kept.
  run_case pemto-gold-missing Proj_pemto PlayerManager value "could not read gold" '"highestScore":777' -- \
    '"gold":[0-9]+,?' '' '"highestScore":0' '"highestScore":777'
  # The skins cut short: the skins unlocked before the cut stay unlocked.
  run_case pemto-skin-cut Proj_pemto SkinManager cut "SkinManager.txt is cut short" \
    '\{"id":1002,"isUnlock":true' -- '\{"id":1002,"isUnlock":false' '{"id":1002,"isUnlock":true'
  # The unlock list as a number, or as text: that member fails, the file is kept aside, the
  # skin the player chose stays in use.
  run_case pemto-skinlocks-number Proj_pemto SkinManager value "could not read skinLocks" '"useBallSkinId":1002' -- \
    '"useBallSkinId":[0-9]+' '"useBallSkinId":1002' '"skinLocks":\[[^]]*\]' '"skinLocks":7'
  run_case pemto-skinlocks-text Proj_pemto SkinManager value "could not read skinLocks" '"useBallSkinId":1002' -- \
    '"useBallSkinId":[0-9]+' '"useBallSkinId":1002' '"skinLocks":\[[^]]*\]' '"skinLocks":"1001,1002"'
  # Skins in use that no skin row has: the settings' skins are used, the file is kept aside, the
  # skins unlocked stay unlocked.
  run_case pemto-skin-unknown Proj_pemto SkinManager value "useBallSkinId 999999" \
    '"useBallSkinId":1001' '"useTableSkinId":2001' '\{"id":1002,"isUnlock":true' -- \
    '"useBallSkinId":[0-9]+' '"useBallSkinId":999999' '"useTableSkinId":[0-9]+' '"useTableSkinId":-5' \
    '\{"id":1002,"isUnlock":false' '{"id":1002,"isUnlock":true'
fi
if wanted DwPuzzle; then
  # A level index at the 32-bit minimum: refused as the first level, the coins kept.
  run_case dwpuzzle-level DwPuzzle LevelManager value "CurLevelIndex" '"CurLevelIndex":1,' '"coinNum":555' -- \
    '"CurLevelIndex":1' '"CurLevelIndex":-2147483648' '"coinNum":100' '"coinNum":555'
  # A level and coins past what play reaches: read at the game's bounds, the file kept aside.
  run_case dwpuzzle-level-past DwPuzzle LevelManager value "CurLevelIndex" '"CurLevelIndex":999999,' '"coinNum":999999999' -- \
    '"CurLevelIndex":1' '"CurLevelIndex":2147483647' '"coinNum":[0-9]+' '"coinNum":2147483647'
  # Coins as a bare word: the record does not parse and is kept aside.
  run_case dwpuzzle-level-word DwPuzzle LevelManager value "LevelManager.txt does not parse" -- '"coinNum":[0-9]+' '"coinNum":lots'
  # The level record made 0 bytes: kept aside as damage, not read as no save.
  run_case dwpuzzle-level-empty DwPuzzle LevelManager empty "LevelManager.txt is empty (0 bytes)" --
  # The level record cut short: the level reached stays.
  run_case dwpuzzle-level-cut DwPuzzle LevelManager cut "LevelManager.txt is cut short" "${DWPUZZLE_LEVEL[@]}"
  # The coins left out, their key misspelt, or given twice: reported, the level reached kept.
  run_case dwpuzzle-coins-missing DwPuzzle LevelManager value "could not read coinNum" "${DWPUZZLE_LEVEL[@]}" \
    '"coinNum":[0-9]+,?' ''
  run_case dwpuzzle-coins-key DwPuzzle LevelManager value "could not read coinNum" "${DWPUZZLE_LEVEL[@]}" \
    '"coinNum":' '"coinNun":'
  run_case dwpuzzle-coins-twice DwPuzzle LevelManager value "could not read coinNum" "${DWPUZZLE_LEVEL[@]}" \
    '"coinNum":([0-9]+)' '"coinNum":\1,"coinNum":0'
  # The level index left out: reported, the coins kept.
  run_case dwpuzzle-level-missing DwPuzzle LevelManager value "could not read CurLevelIndex" '"coinNum":555' -- \
    '"coinNum":[0-9]+' '"coinNum":555' '"CurLevelIndex":[0-9]+,' ''
fi

# Two apps on one data folder: the second is refused on one line with exit 2 while the first
# plays on; the first's saves are whole when it stops, and the folder starts again afterwards.
two_processes() {
  local game=Proj_pemto name=two-processes dir="$WORK/two-processes" problems=()
  wait_for_app
  "$APP" --data-dir "$dir" --game "$game" --frames 100000000 >"$dir.first.log" 2>&1 &
  local first=$! waited=0
  while [ "$(cat "$dir/app.lock" 2>/dev/null)" != "$first" ] && kill -0 "$first" 2>/dev/null && [ $waited -lt 1200 ]; do
    sleep 0.1
    waited=$((waited + 1))
  done
  local second rc lines
  second=$(app --data-dir "$dir" --game "$game" --frames "$FRAMES" 2>&1)
  rc=$?
  lines=$(printf '%s\n' "$second" | wc -l)
  kill -0 "$first" 2>/dev/null || problems+=("the first app did not run on: $(tail -n 2 "$dir.first.log")")
  kill -TERM "$first" 2>/dev/null
  wait "$first"
  local firstRc=$?
  [ $rc -eq 2 ] || problems+=("the second app ended with $rc, not 2")
  [ "$lines" -eq 1 ] || problems+=("the second app wrote $lines lines, not one")
  printf '%s' "$second" | grep -q "is in use by another running app (process $first)" ||
    problems+=("the second app did not say the folder is in use: $(printf '%s' "$second" | head -n 2)")
  [ $firstRc -eq 0 ] || problems+=("the first app ended with $firstRc")
  app --data-dir "$dir" --game "$game" --frames "$FRAMES" >"$dir.log" 2>&1 || problems+=("a start after both ended with $?")
  local saves="$dir/persistent/LocalFile/$game"
  for file in "$saves"/*.txt; do
    [ -f "$file" ] || { problems+=("no save was written"); break; }
    "$CIPHER" --decipher "$file" >/dev/null 2>&1 || problems+=("$(basename "$file") does not decipher")
  done
  local aside
  aside=$(ls "$saves" 2>/dev/null | grep '\.corrupt-' | tr '\n' ' ')
  [ -z "$aside" ] || problems+=("saves were kept aside as damaged: $aside")
  if grep -q "ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:" "$dir.first.log" "$dir.log"; then
    problems+=("a sanitizer report")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $name: $game twice on one data folder -> refused: ${second:0:200}"
    echo "       the first played on; its saves are whole and the folder starts again"
    passed=$((passed + 1))
  else
    echo "FAIL $name: $game twice on one data folder"
    for p in "${problems[@]}"; do echo "       $p"; done
    echo "       logs: $dir.first.log $dir.log"
    failed=$((failed + 1))
  fi
}
if wanted two-processes; then two_processes; fi

echo "damaged_saves: $passed passed, $failed failed"
[ $failed -eq 0 ]

#!/usr/bin/env bash
# The program's main job, end to end: builds SaverPlan.exe, puts it in a scratch folder with a
# sample Schedule.txt that has an entry for today, runs it under Wine and shows what it set, then
# what SaverPlanCheck.exe, its companion, says of the same folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# One run at a time in its build folder (scripts/lock.sh): a test run of the same clone waits for
# it, and it for the test run.
source scripts/lock.sh
rerun_locked build/win64.lock "work in build/win64" scripts/run.sh "$@"
bash scripts/setup.sh run
# The two programs it runs, and nothing else of the preset.
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target SaverPlan SaverPlanCheck

source scripts/wine-env.sh
folder=$(dirname "$WINEPREFIX")/Tools
mkdir -p "$folder/My Savers"
cp build/win64/SaverPlan.exe build/win64/SaverPlanCheck.exe "$folder/"
touch "$folder/Plain.scr" "$folder/My Savers/Aquariums.scr"
source scripts/sample-schedule.sh
windows=$(windows_path "$folder")
escaped=$(printf '%s' "$windows" | sed 's/[\\&|]/\\&/g')  # for the replacement text of sed
today=$(date +%m%d)
sed -e "s|@FOLDER@|$escaped|g" -e "s|@TODAY@|$today|g" sample/Schedule.txt >"$folder/Schedule.txt"

echo "== Schedule.txt"
cat "$folder/Schedule.txt"
echo "== Running $windows\\SaverPlan.exe (today is $(date +%d.%m.))"
status=0
(cd "$folder" && timeout 60 "$WINE" SaverPlan.exe) || status=$?
echo "exit code $status"
echo "== HKCU\\Control Panel\\Desktop now holds"
"$WINE" reg query 'HKCU\Control Panel\Desktop' 2>/dev/null |
  grep -E 'SCRNSAVE.EXE|ScreenSaverIsSecure|ScreenSaveTimeOut|ScreenSaveActive' | tr -d '\r'

echo "== SaverPlanCheck.exe, beside it, explains the schedule"
status=0
(cd "$folder" && timeout 60 "$WINE" SaverPlanCheck.exe </dev/null) || status=$?
echo "exit code $status (0: no problem found, 1: problems listed above, 2: it could not check)"

#!/usr/bin/env bash
# The program's main job, end to end: builds SaverPlan.exe, puts it in a scratch folder with a
# sample Schedule.txt that has an entry for today, runs it under Wine and shows what it set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target SaverPlan
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target SaverPlan

source scripts/wine-env.sh
folder=$(dirname "$WINEPREFIX")/Tools
mkdir -p "$folder/My Savers"
cp build/win64/SaverPlan.exe "$folder/"
touch "$folder/Plain.scr" "$folder/My Savers/Aquariums.scr"
windows=$(echo "Z:$folder" | tr / '\\')
escaped=$(printf '%s' "$windows" | sed 's/[\\&|]/\\&/g')  # for the replacement text of sed
today=$(date +%m%d)
sed -e "s|@FOLDER@|$escaped|g" -e "s|@TODAY@|$today|g" sample/Schedule.txt >"$folder/Schedule.txt"

echo "== Schedule.txt"
cat "$folder/Schedule.txt"
echo "== Running $windows\\SaverPlan.exe (today is $(date +%d.%m.))"
status=0
(cd "$folder" && "$WINE" SaverPlan.exe) || status=$?
echo "exit code $status"
echo "== HKCU\\Control Panel\\Desktop now holds"
"$WINE" reg query 'HKCU\Control Panel\Desktop' 2>/dev/null |
  grep -E 'SCRNSAVE.EXE|ScreenSaverIsSecure|ScreenSaveTimeOut|ScreenSaveActive' | tr -d '\r'

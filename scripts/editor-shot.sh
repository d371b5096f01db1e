#!/usr/bin/env bash
# A screenshot of the real SaverPlanEdit.exe, drawn inside a Wine virtual desktop (which draws the
# frame and title bar as Windows would) on the X display of scripts/wine-env.sh, for a person to
# look at. Run with wine-env.sh sourced.
#   editor-shot.sh EXE OUT.png en|ja [WIDTHxHEIGHT [DPI]]
# The desktop is 1024x768 at 96 dots per inch unless given (the X display of wine-env.sh is
# 1920x1080: no larger).
# The schedule shown: a default and dated days of two savers, one day whose saver is missing.
set -euo pipefail
exe=$1
out=$2
lang=$3
size=${4:-1024x768}
dpi=${5:-96}
folder=$(dirname "$WINEPREFIX")/editor-shot-$lang
mkdir -p "$folder"
cp "$exe" "$folder/SaverPlanEdit.exe"
touch "$folder/Plain.scr" "$folder/Snow.scr" "$folder/Ribbons.scr"
source "$(dirname "$0")/sample-schedule.sh"
{
  printf '; Made by hand, kept as it is\r\n'
  days=()
  for day in 0101 0102 0103 0714 0715 1224 1225; do days+=("$day=Snow.scr,300,1,1"); done
  schedule_text "$folder" "${days[@]}" 0401=Ribbons.scr,90,1,0 0402=Ribbons.scr,90,0,0 \
    0501=Missing.scr,60,1,0 0501=Snow.scr,60,1,0 0601=Missing.scr,60,1,0
} >"$folder/Schedule.txt"
locale=C.UTF-8
[ "$lang" = ja ] && locale=ja_JP.UTF-8
# The user's DPI, read by each program as it starts (150 % is 144).
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
cd "$folder"
LC_ALL=$locale timeout 60 "$WINE" explorer "/desktop=Edit$size,$size" SaverPlanEdit.exe /lang "$lang" \
  >/dev/null 2>&1 &
shown=$!
cd - >/dev/null
# The window is up within a few seconds (more under emulation); the picture is taken after it.
sleep "${SHOT_WAIT:-12}"
# The desktop alone, at the top left of the display (an earlier desktop of another size may linger
# behind it).
import -window root -display "$DISPLAY" -crop "$size+0+0" +repage "$out"
kill "$shown" 2>/dev/null || true
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
echo "screenshot: $out"

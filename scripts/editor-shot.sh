#!/usr/bin/env bash
# A screenshot of the real SaverPlanEdit.exe, drawn inside a Wine virtual desktop (which draws the
# frame and title bar as Windows would) on the X display of scripts/wine-env.sh, for a person to
# look at. Run with wine-env.sh sourced.
#   editor-shot.sh EXE OUT.png en|ja [WIDTHxHEIGHT [DPI]]
# The desktop is 1024x768 at 96 dots per inch unless given (the X display of wine-env.sh is
# 1920x1080: no larger).
# The schedule shown: a default and dated days of two savers, one day whose saver is missing.
# The picture is taken once the window is there and drawn; whatever happens, the editor and its
# desktop are ended and the DPI is set back to 96.
set -euo pipefail
source "$(dirname "$0")/on-exit.sh"
exe=$1
out=$2
lang=$3
size=${4:-1024x768}
dpi=${5:-96}
fail() {
  echo "editor-shot: $*" >&2
  exit 1
}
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
desktop_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
# The user's DPI, read by each program as it starts (150 % is 144).
on_exit "desktop_dpi 96 || echo 'editor-shot: the DPI was not set back to 96' >&2"
desktop_dpi "$dpi" || fail "cannot set the DPI to $dpi"
cd "$folder"
LC_ALL=$locale timeout 300 "$WINE" explorer "/desktop=Edit$size,$size" SaverPlanEdit.exe /lang \
  "$lang" >/dev/null 2>&1 &
shown=$!
cd - >/dev/null
# The editor runs as a program of its own inside the desktop: it is ended by name (this prefix is
# the run's own), then the desktop.
on_exit "'$WINE' taskkill /f /im SaverPlanEdit.exe >/dev/null 2>&1 || true; kill $shown 2>/dev/null || true; wait $shown 2>/dev/null || true"

# Its window is up within seconds, more under emulation or on a busy machine: a window whose name
# ends the editor's title ("Schedule.txt - SaverPlanEdit", in Japanese with more behind it).
limit=${SHOT_WAIT:-120}
waited=0
until xwininfo -root -tree -display "$DISPLAY" 2>/dev/null | grep -q ' - SaverPlanEdit'; do
  kill -0 "$shown" 2>/dev/null || fail "the desktop ended before SaverPlanEdit's window was shown"
  [ "$waited" -lt $((limit * 2)) ] || fail "no SaverPlanEdit window within $limit s"
  sleep 0.5
  waited=$((waited + 1))
done
# Then drawn: the picture no longer changes from one look to the next, a second apart (the lists
# of savers and the task's line fill in after the window is up).
frame() { import -window root -display "$DISPLAY" -crop "$size+0+0" +repage rgb:- | md5sum; }
last=$(frame)
drawn=""
for _ in $(seq 30); do
  sleep 1
  now=$(frame)
  if [ "$now" = "$last" ]; then
    drawn=1
    break
  fi
  last=$now
done
[ -n "$drawn" ] || fail "the window was still changing after 30 s"
# The desktop alone, at the top left of the display (an earlier desktop of another size may linger
# behind it).
import -window root -display "$DISPLAY" -crop "$size+0+0" +repage "$out"
echo "screenshot: $out"

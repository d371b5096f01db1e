#!/usr/bin/env bash
# A new user's first year in SaverPlanEdit, replayed with real key presses (xdotool, through the X
# server as a keyboard types) inside a Wine virtual desktop, with a screenshot after each step for
# a person to look at. Not a test: nothing here judges the pictures.
#   editor-trial.sh BUILD_DIR OUT_DIR [LANG:WIDTHxHEIGHT:DPI ...]
# BUILD_DIR holds SaverPlanEdit.exe, SaverPlan.exe, SaverPlanCheck.exe and TestSaver.exe (the win64
# build's folder). Each run starts from a folder holding only the three programs and two copies of
# the test saver, and ends with what SaverPlanCheck and SaverPlan make of the saved schedule:
#   OUT_DIR/LANG-SIZE-DPI/NN-step.png, Schedule.txt, check-MMDD.txt, year.txt, registry.txt,
#   check-after-saverplan.txt
# The range begins today (T in the year); the checks are of 1 January, 1 February, today and the
# last three days of the year.
# The runs default to en and ja at 1366x768:96, 1920x1080:144 and 800x600:96.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
runs=("$@")
[ ${#runs[@]} -gt 0 ] || runs=(en:1366x768:96 en:1920x1080:144 en:800x600:96 ja:1366x768:96
  ja:1920x1080:144 ja:800x600:96)
source "$(dirname "$0")/wine-env.sh"
source "$(dirname "$0")/sample-schedule.sh"

desktop_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# The screen as it stands once it stops changing (a second between two equal looks), cropped to
# the desktop at the display's top left.
shot() {
  local frame last now
  frame() { import -window root -display "$DISPLAY" -crop "$size+0+0" +repage rgb:- | md5sum; }
  last=$(frame)
  for _ in $(seq 20); do
    sleep 1
    now=$(frame)
    [ "$now" = "$last" ] && break
    last=$now
  done
  import -window root -display "$DISPLAY" -crop "$size+0+0" +repage "$run_out/$1.png"
  echo "  $1.png"
}

# Keys as a person presses them, a moment apart, into the window that has the focus.
keys() { xdotool key --delay 150 "$@"; }

trial() {
  local lang=$1 size=$2 dpi=$3 locale=C.UTF-8
  [ "$lang" = ja ] && locale=ja_JP.UTF-8
  run_out=$out/$lang-$size-$dpi
  rm -rf "$run_out"
  mkdir -p "$run_out"
  local folder
  folder=$(dirname "$WINEPREFIX")/trial-$lang-$size-$dpi
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$build/SaverPlanEdit.exe" "$build/SaverPlan.exe" "$build/SaverPlanCheck.exe" "$folder/"
  cp "$build/tests/wine/TestSaver.exe" "$folder/Aurora.scr"
  cp "$build/tests/wine/TestSaver.exe" "$folder/Bubbles.scr"
  echo "trial $lang $size at $dpi dpi: $run_out"
  desktop_dpi "$dpi"
  (cd "$folder" && LC_ALL=$locale exec "$WINE" explorer "/desktop=Trial-$lang-$size-$dpi,$size" \
    SaverPlanEdit.exe /lang "$lang" >/dev/null 2>&1) &
  local shown=$!
  local waited=0
  until xwininfo -root -tree -display "$DISPLAY" 2>/dev/null | grep -q ' - SaverPlanEdit'; do
    [ "$waited" -lt 240 ] || {
      echo "editor-trial: no SaverPlanEdit window within 120 s" >&2
      return 1
    }
    sleep 0.5
    waited=$((waited + 1))
  done
  shot 01-new-schedule
  # Once it is drawn, the keyboard to the editor as a person gives it: the desktop's X window
  # focused (each run's desktop has a name of its own, for an earlier one may linger a moment),
  # then a click on the editor's title bar.
  xdotool windowfocus --sync "$(xdotool search --name "Trial-$lang-$size-$dpi" | head -n 1)" || true
  xdotool mousemove 300 12 click 1
  sleep 1
  # The default entry's saver: the first of the list.
  keys alt+c Home
  shot 02-default-saver-chosen
  # Today and the three days after it, their own saver (the list's last) and a wait of 15 minutes.
  keys alt+y t shift+Right shift+Right shift+Right
  shot 03-range-selected
  keys alt+n End
  shot 04-range-own-saver
  keys alt+a Home shift+End 1 5 Tab
  shot 05-range-wait-15
  # Today's entry copied onto the year's last three days with Ctrl+V and onto 1 January through the
  # year's context menu (the menu key, then Paste).
  keys alt+y t ctrl+c ctrl+End shift+Left shift+Left ctrl+v
  shot 06-pasted-end-of-year
  keys ctrl+Home Menu
  shot 07-context-menu
  keys p
  shot 08-pasted-1-january
  keys ctrl+z
  shot 09-undone
  keys ctrl+y
  shot 10-redone
  # The default switched off: 1 February then has nothing that applies.
  keys alt+u
  keys alt+y ctrl+Home Next
  shot 11-default-off-1-february
  keys ctrl+s
  shot 12-saved

  cp "$folder/Schedule.txt" "$run_out/"
  local day
  for day in 0101 0201 "$(date +%m%d)" 1229 1230 1231; do
    (cd "$folder" && LC_ALL=$locale "$WINE" SaverPlanCheck.exe /date "$day" /lang "$lang") \
      >"$run_out/check-$day.txt" 2>&1 || true
  done
  (cd "$folder" && LC_ALL=$locale "$WINE" SaverPlanCheck.exe /year /lang "$lang") \
    >"$run_out/year.txt" 2>&1 || true
  # SaverPlan itself on today's date, then what it wrote.
  (cd "$folder" && LC_ALL=$locale "$WINE" SaverPlan.exe) >/dev/null 2>&1 || true
  "$WINE" reg query 'HKCU\Control Panel\Desktop' >"$run_out/registry.txt" 2>&1 || true
  # And the checker on today again, now that SaverPlan has run: "In effect" is expected.
  (cd "$folder" && LC_ALL=$locale "$WINE" SaverPlanCheck.exe /lang "$lang") \
    >"$run_out/check-after-saverplan.txt" 2>&1 || true

  "$WINE" taskkill /f /im SaverPlanEdit.exe >/dev/null 2>&1 || true
  kill "$shown" 2>/dev/null || true
  wait "$shown" 2>/dev/null || true
  desktop_dpi 96
}

for run in "${runs[@]}"; do
  IFS=: read -r lang size dpi <<<"$run"
  trial "$lang" "$size" "$dpi"
done

#!/usr/bin/env bash
# Checks a built program: its format (pei-i386 or pei-x86-64), that it imports only the system
# DLLs allowed for it, and that it stays within its size: 128 KB for SaverPlan.exe, which runs at
# every logon, 384 KB for SaverPlanCheck.exe, which explains a schedule in two languages, and
# 480 KB for SaverPlanEdit.exe, the window that makes one (with the checker inside it, its
# editing model, its year answering screen readers, and what it tells of a managed schedule or a
# first start from a zip).
#   check-program.sh PROGRAM FORMAT
# SaverPlan.exe may import only the four DLLs every Windows program has; the checker also talks
# to Task Scheduler through COM (ole32, oleaut32, taskschd) and asks for the user's account name
# (secur32); the editor draws its window with GDI (gdi32), and loads the common controls and the
# file dialog (comctl32, comdlg32) only once its year is shown or the dialog is asked for. Names compare without regard to letter case, as Windows loads them.
set -euo pipefail
program=$1
format=$2
allowed="kernel32.dll user32.dll advapi32.dll msvcrt.dll"
limit=$((128 * 1024))
case "$(basename "$program")" in
  SaverPlanCheck.exe)
    allowed="$allowed ole32.dll oleaut32.dll taskschd.dll secur32.dll"
    limit=$((384 * 1024))
    ;;
  SaverPlanEdit.exe)
    allowed="$allowed gdi32.dll"
    limit=$((480 * 1024))
    ;;
esac
imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ {print $3}')
size=$(stat -c %s "$program")
echo "$program: $size bytes, imports: $(echo $imports)"
for dll in $imports; do
  case " $allowed " in
    *" ${dll,,} "*) ;;
    *) echo "FAIL: imports $dll"; exit 1 ;;
  esac
done
[ "$size" -le "$limit" ] || { echo "FAIL: larger than $((limit / 1024)) KB"; exit 1; }
x86_64-w64-mingw32-objdump -f "$program" | grep -q "file format $format" \
  || { echo "FAIL: not $format"; exit 1; }
echo "program check passed"

#!/usr/bin/env bash
# Checks a built program: its format (pei-i386 or pei-x86-64), that it imports only the system
# DLLs allowed for it, and that it is at most 256 KB.
#   check-program.sh PROGRAM FORMAT
# SaverPlan.exe may import only the four DLLs every Windows program has; the checker also talks
# to Task Scheduler through COM (ole32, oleaut32, taskschd) and asks for the user's account name
# (secur32). Names compare without regard to letter case, as Windows loads them.
set -euo pipefail
program=$1
format=$2
allowed="kernel32.dll user32.dll advapi32.dll msvcrt.dll"
case "$(basename "$program")" in
  SaverPlanCheck.exe) allowed="$allowed ole32.dll oleaut32.dll taskschd.dll secur32.dll" ;;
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
[ "$size" -le 262144 ] || { echo "FAIL: larger than 256 KB"; exit 1; }
x86_64-w64-mingw32-objdump -f "$program" | grep -q "file format $format" \
  || { echo "FAIL: not $format"; exit 1; }
echo "program check passed"

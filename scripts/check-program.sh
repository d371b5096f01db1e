#!/usr/bin/env bash
# Checks a built program against its budget, which saverplan_budget() keeps beside the program's
# target in CMakeLists.txt and the test program_check_<target> passes here: its format (pei-i386 or
# pei-x86-64), that it is no larger than MAX_KB kilobytes ("-": no size limit for this build), and
# that it imports only the DLLs listed. Names compare without regard to letter case, as Windows
# loads them.
#   check-program.sh PROGRAM FORMAT MAX_KB|- DLL...
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: check-program.sh PROGRAM FORMAT MAX_KB|- DLL..." >&2; exit 2; }
program=$1
format=$2
max_kb=$3
shift 3
allowed=" $* "
[[ $max_kb =~ ^([1-9][0-9]*|-)$ ]] || { echo "check-program: MAX_KB $max_kb is no number" >&2; exit 2; }
[ -f "$program" ] || { echo "FAIL: no $program"; exit 1; }
imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ {print $3}')
size=$(stat -c %s "$program")
budget="no size limit for this build"
[ "$max_kb" = - ] || budget="budget $max_kb KB"
echo "$program: $size bytes ($budget), imports: ${imports//$'\n'/ }"
x86_64-w64-mingw32-objdump -f "$program" | grep -q "file format $format" \
  || { echo "FAIL: not $format"; exit 1; }
for dll in $imports; do
  case "${allowed,,}" in
    *" ${dll,,} "*) ;;
    *) echo "FAIL: imports $dll, which is not in its budget (${allowed# })"; exit 1 ;;
  esac
done
[ "$max_kb" = - ] || [ "$size" -le $((max_kb * 1024)) ] ||
  { echo "FAIL: larger than its budget of $max_kb KB"; exit 1; }
echo "program check passed"

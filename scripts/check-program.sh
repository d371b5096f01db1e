#!/usr/bin/env bash
# Checks a built program: its format (pei-i386 or pei-x86-64), that it imports system DLLs only,
# and that it is at most 256 KB.
set -euo pipefail
program=$1
format=$2
allowed="KERNEL32.dll USER32.dll ADVAPI32.dll msvcrt.dll"
imports=$(x86_64-w64-mingw32-objdump -p "$program" | awk '/DLL Name:/ {print $3}')
size=$(stat -c %s "$program")
echo "$program: $size bytes, imports: $(echo $imports)"
for dll in $imports; do
  case " $allowed " in *" $dll "*) ;; *) echo "FAIL: imports $dll"; exit 1 ;; esac
done
[ "$size" -le 262144 ] || { echo "FAIL: larger than 256 KB"; exit 1; }
x86_64-w64-mingw32-objdump -f "$program" | grep -q "file format $format" \
  || { echo "FAIL: not $format"; exit 1; }
echo "program check passed"

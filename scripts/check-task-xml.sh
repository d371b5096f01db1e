#!/usr/bin/env bash
# The task's XML as the real SaverPlanCheck.exe prints it, held to Microsoft's published Task
# Scheduler schema (tests/data/task.xsd) by xmllint: `/task-xml`, `/task-xml /all-users` and
# `/task-xml PATH` for a path with XML's special characters and a letter outside ASCII. Each must
# exit 0 and print UTF-8 (no byte-order mark, as the XML declares no encoding) that the schema
# takes; and copies of it broken on purpose (an element the schema does not know, elements out of
# their order) must be refused, so a validator that lets everything through fails here too.
#   check-task-xml.sh WINE SaverPlanCheck.exe
# Run as the test task_xml_schema of the Windows builds, with WINEPREFIX and DISPLAY set.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: check-task-xml.sh WINE SaverPlanCheck.exe" >&2; exit 2; }
wine=$1
checker=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/on-exit.sh"
command -v xmllint >/dev/null || { echo "FAIL: no xmllint (libxml2-utils; scripts/setup.sh)"; exit 1; }

work=$(mktemp -d /tmp/saverplan-task-xml.XXXXXX)
on_exit "rm -rf '$work'"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# The published schema fixes the task's version at 1.3 (Windows 7's format); SaverPlan's task
# declares 1.2, the format of Windows Vista that every later Windows reads, which uses nothing
# 1.3 adds. That one constraint is lifted here, and the version checked as what it is.
schema=$work/task.xsd
sed 's|<xs:attribute name="version" use="optional" fixed="1.3" type="versionType" />|<xs:attribute name="version" use="optional" type="versionType" />|' \
  "$here/../tests/data/task.xsd" >"$schema"
[ "$(grep -c 'fixed="1.3"' "$schema")" -eq 0 ] && ! cmp -s "$schema" "$here/../tests/data/task.xsd" ||
  { echo "FAIL: tests/data/task.xsd has no fixed version 1.3 to lift"; exit 1; }

valid() { # FILE: whether the schema takes it; xmllint's words go to FILE.xmllint
  xmllint --noout --schema "$schema" "$1" >"$1.xmllint" 2>&1
}

# Code page 1252 (Wine takes it from the locale), which holds the é of the path below.
cp "$checker" "$work/SaverPlanCheck.exe"
path='C:\Tools & <Savers>\Économiseurs\SaverPlan.exe'
cases=("/task-xml" "/task-xml /all-users" "/task-xml $path")
for index in 0 1 2; do
  case $index in
    0) args=(/task-xml) ;;
    1) args=(/task-xml /all-users) ;;
    2) args=(/task-xml "$path") ;;
  esac
  xml=$work/task-$index.xml
  status=0
  (cd "$work" && LC_ALL=C.UTF-8 timeout 120 "$wine" SaverPlanCheck.exe "${args[@]}" \
    >"$xml" 2>"$xml.err") || status=$?
  echo "-- SaverPlanCheck ${cases[$index]}: exit $status, $(stat -c %s "$xml") bytes"
  if [ "$status" -ne 0 ]; then
    fail "exit $status, where 0 is expected; it said: $(cat "$xml.err")"
    continue
  fi
  head -c 5 "$xml" | grep -qx '<?xml' || fail "does not begin with <?xml (a byte-order mark?)"
  iconv -f UTF-8 -t UTF-8 "$xml" >/dev/null 2>&1 || fail "is not UTF-8"
  grep -q '<Task version="1.2" ' "$xml" || fail "declares no version 1.2"
  valid "$xml" || fail "the schema refuses it: $(cat "$xml.xmllint")"
done
# The path as given, escaped, its é as UTF-8.
grep -qF '<Command>C:\Tools &amp; &lt;Savers&gt;\Économiseurs\SaverPlan.exe</Command>' \
  "$work/task-2.xml" || fail "the path given is not the task's command: $(cat "$work/task-2.xml")"

# Broken on purpose: the schema must refuse each copy.
broken() { # NAME PERL-EXPRESSION SOURCE
  local copy=$work/broken-$1.xml
  perl -0pe "$2" "$3" >"$copy"
  if cmp -s "$copy" "$3"; then
    fail "breaking it ($1) changed nothing"
  elif valid "$copy"; then
    fail "the schema takes the XML with $1"
  else
    echo "-- refused as it must be, with $1: $(grep -m1 -o 'error : .*' "$copy.xmllint")"
  fi
}
if [ -s "$work/task-0.xml" ] && [ -s "$work/task-1.xml" ]; then
  broken "an element the schema does not know" \
    's{<StartWhenAvailable>}{<StartWhenAvaliable>true</StartWhenAvaliable><StartWhenAvailable>}' \
    "$work/task-0.xml"
  broken "the logon trigger's user before its Enabled" \
    's{(<LogonTrigger>\s*)(<Enabled>true</Enabled>)(\s*)(<UserId>[^<]*</UserId>)}{$1$4$3$2}' \
    "$work/task-0.xml"
  broken "the daily trigger's start before its Enabled" \
    's{(<Enabled>true</Enabled>)(\s*)(<StartBoundary>[^<]*</StartBoundary>)}{$3$2$1}' \
    "$work/task-1.xml"
fi
[ "$failed" -eq 0 ] && echo "the task's XML is valid against tests/data/task.xsd"
exit "$failed"

#!/usr/bin/env bash
# Builds the Windows Installer package of SaverPlan from release/SaverPlan.wxs with Debian's wixl:
#   make-msi.sh FOLDER VERSION OUTPUT.msi
# FOLDER holds the files the package installs, under the names they are installed by
# (SaverPlan.exe, SaverPlanCheck.exe, SaverPlanEdit.exe, README.txt, README-ja.txt,
# Schedule.example.txt, Schedule.example-ja.txt); VERSION is MAJOR.MINOR.PATCH, as project() in
# CMakeLists.txt gives it. An x86 package, for the 32-bit programs.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: make-msi.sh FOLDER VERSION OUTPUT.msi" >&2; exit 2; }
folder=$1
version=$2
output=$(realpath -m "$3")
wxs=$(realpath "$(dirname "$0")/../release/SaverPlan.wxs")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || {
  echo "make-msi: version $version is not MAJOR.MINOR.PATCH" >&2
  exit 1
}
# wixl finds the files by the names in the source, relative to where it runs.
(cd "$folder" && wixl -a x86 -D "Version=$version" -o "$output" "$wxs") 2>&1 |
  grep -v '^$' >&2 || true
[ -s "$output" ] || { echo "make-msi: wixl made no $output" >&2; exit 1; }

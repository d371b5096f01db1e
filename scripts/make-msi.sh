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
source "$(dirname "$0")/on-exit.sh"
wxs=$(realpath "$(dirname "$0")/../release/SaverPlan.wxs")
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || {
  echo "make-msi: version $version is not MAJOR.MINOR.PATCH" >&2
  exit 1
}
fail() {
  echo "make-msi: $*" >&2
  rm -f "$output"
  exit 1
}
# wixl finds the files by the names in the source, relative to where it runs.
rm -f "$output"
(cd "$folder" && wixl -a x86 -D "Version=$version" -o "$output" "$wxs") 2>&1 |
  grep -v '^$' >&2 || true
[ -s "$output" ] || fail "wixl made no $output"

# What wixl cannot write, written into the built tables with msitools' msibuild:
# - HKMU: wixl writes Root="HKMU" as the Root 4, which the Registry table does not have; HKMU's
#   Root is -1.
# - The Template summary of a language-neutral package (Product Language 0), "Intel;0": wixl
#   writes "Intel;1033" whatever the language, and ProductLanguage must be one the Template names.
# - Japanese: wixl writes ASCII text alone (it drops other text, and stops on some). The database
#   is given the code page 932 while all its text is ASCII, as Windows Installer asks of a code
#   page set later; 932 holds English and Japanese both, and Windows makes Unicode of it on every
#   Windows. Then the texts a person reads of the package, where one text serves every language,
#   are written in English and Japanese.
msibuild "$output" -q "UPDATE \`Registry\` SET \`Root\` = -1 WHERE \`Root\` = 4" ||
  fail "cannot write HKMU's Root"
[ "$(msiinfo export "$output" Registry | tr -d '\r' | awk -F'\t' 'NR > 3 && $2 == 4' | wc -l)" = 0 ] ||
  fail "a Registry row kept the Root 4"
subject=$(msiinfo suminfo "$output" | sed -n 's/^Subject: //p')
author=$(msiinfo suminfo "$output" | sed -n 's/^Author: //p')
msibuild "$output" -s "$subject" "$author" "Intel;0" || fail "cannot write the Template summary"
codepage=$(mktemp -d /tmp/saverplan-msi.XXXXXX)
on_exit "rm -rf '$codepage'"
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$codepage/_ForceCodepage.idt"
msibuild "$output" -i "$codepage/_ForceCodepage.idt" || fail "cannot give the database code page 932"
value() { # TABLE COLUMN KEYCOLUMN KEY: the row's column as the table holds it
  msiinfo export "$output" "$1" | tr -d '\r' | awk -F'\t' -v column="$2" -v keycolumn="$3" \
    -v key="$4" 'NR == 1 { for (i = 1; i <= NF; i++) at[$i] = i }
                 NR > 3 && $at[keycolumn] == key { print $at[column] }'
}
text() { # TABLE COLUMN KEYCOLUMN KEY TEXT: the row's column made TEXT
  [[ $5 != *"'"* ]] || fail "a text with a quote cannot be written: $5"
  msibuild "$output" -q "UPDATE \`$1\` SET \`$2\` = '$5' WHERE \`$3\` = '$4'" &&
    [ "$(value "$1" "$2" "$3" "$4")" = "$5" ] || fail "cannot write $1 $4's $2"
}
both() { # TABLE COLUMN KEYCOLUMN KEY JAPANESE: the English of the source, then the Japanese
  local english
  english=$(value "$1" "$2" "$3" "$4")
  [ -n "$english" ] || fail "$1 $4 has no $2 to write in Japanese too"
  text "$1" "$2" "$3" "$4" "$english / $5"
}
both LaunchCondition Description Condition "NOT WIX_DOWNGRADE_DETECTED" \
  "SaverPlan の新しいバージョンがすでにインストールされています。"
both Property Value Property ARPCOMMENTS "カレンダーに合わせてスクリーン セーバーを設定します。"
both Shortcut Description Shortcut EditShortcut "スクリーン セーバーのスケジュールを作成します"
text Shortcut Name Shortcut ReadmeJaShortcut "README (日本語)"

#!/usr/bin/env bash
# The Windows Installer package, read back and installed by the 32-bit Wine's msiexec as a user
# would:
#   test-installer.sh [BUILD]       (default build/win32: the i686 programs the win32 suite tests)
# First the check of the package's tables (scripts/check-msi.py), itself tested on the tables of
# the package's old layout (tests/msi/old-layout), which it must reject rule by rule. Then it
# builds two packages of the programs in BUILD with scripts/make-msi.sh, this version and the
# next, checks both, and installs them, one msiexec after another in one prefix:
#   0. per-user install and removal with nothing of the user's: nothing of the package is left,
#      neither the programs' folder nor the Start menu folder nor the registry value;
#   1. per-user (/qn, no properties): the files in %LOCALAPPDATA%\Programs\SaverPlan, the Start
#      menu folder "SaverPlan" with SaverPlanEdit and both READMEs (the Japanese one named and the
#      editor described in Japanese too), the uninstall entry with version and publisher, the
#      task "SaverPlan" as the installed SaverPlanEdit registers it for the user with no window
#      (Wine keeps the task's author and settings, not its triggers or actions; see
#      platform-notes);
#   2. the next version over it: the programs replaced, the user's Schedule.txt and the task kept;
#      this version over the next refused by the launch condition that says why;
#   3. removal: programs, Start menu folder and task gone, Schedule.txt kept, alone;
#   4. per-machine (ALLUSERS=1 SCHEDULE=...): Program Files, the Start menu of all users, the
#      registry value under HKLM, the administrator's schedule copied in, the task for every
#      user; a SCHEDULE whose quotes try to add an option is refused and the install rolled back;
#      removal.
# Then signing: a certificate made for the test, the programs and the package signed by
# scripts/sign.sh and verified by osslsigncode, and a wrong password refused.
# Uses the Wine prefix of the caller (WINEPREFIX, as the win32 suite sets it) or makes its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/win32}
source scripts/on-exit.sh

fail() {
  echo "test-installer: FAILED: $*" >&2
  exit 1
}
pass() { echo "test-installer: ok: $*"; }

version=$(sed -n 's/^#define SAVERPLAN_VERSION "\(.*\)"$/\1/p' "$build/generated/app/Version.h")
[ -n "$version" ] || fail "no version in $build/generated/app/Version.h"
IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1))

work=$(mktemp -d /tmp/saverplan-installer.XXXXXX)
# KEEP_WORK=1 keeps the packages and msiexec's logs for a look afterwards.
[ -n "${KEEP_WORK:-}" ] || on_exit "rm -rf '$work'"
stage() { # FOLDER MARK: the files the package installs, README.txt ending in MARK
  mkdir -p "$1"
  cp "$build"/SaverPlan.exe "$build"/SaverPlanCheck.exe "$build"/SaverPlanEdit.exe "$1/"
  cp release/README.txt release/README-ja.txt release/Schedule.example.txt \
    release/Schedule.example-ja.txt "$1/"
  echo "$2" >>"$1/README.txt"
}
# The check of the tables, on the old layout's: it finds a fault of each rule those tables break
# and of no other. With the Start menu's key path put under HKCU (Root 1), as a first mend might,
# the Root is right, and the shortcuts' component mixes per-user and per-machine data instead.
rules_found() { # FOLDER: the rules check-msi.py finds broken in FOLDER's tables, one a line
  local status=0
  python3 scripts/check-msi.py --tables "$1" >"$work/rules.txt" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "check-msi.py gave exit $status on $1: $(cat "$work/rules.txt")"
  sed -n 's/^\([A-Za-z0-9]*\): .*/\1/p' "$work/rules.txt" | LC_ALL=C sort -u | tr '\n' ' '
}
found=$(rules_found tests/msi/old-layout)
[ "$found" = "ICE38 ICE43 ICE64 ICE91 Registry " ] ||
  fail "check-msi.py finds [$found] in the old layout, not ICE38 ICE43 ICE64 ICE91 Registry"
cp -r tests/msi/old-layout "$work/hkcu-layout"
sed -i 's/^\(reg[0-9A-F]*\t\)4\t/\11\t/' "$work/hkcu-layout/Registry.idt"
found=$(rules_found "$work/hkcu-layout")
[ "$found" = "ICE38 ICE57 ICE64 ICE91 " ] ||
  fail "check-msi.py finds [$found] with an HKCU key path, not ICE38 ICE57 ICE64 ICE91"
pass "check-msi.py rejects the old layout's tables, rule by rule"

stage "$work/old" "package $version"
stage "$work/new" "package $next"
bash scripts/make-msi.sh "$work/old" "$version" "$work/SaverPlan-$version.msi"
bash scripts/make-msi.sh "$work/new" "$next" "$work/SaverPlan-$next.msi"
echo "test-installer: SaverPlan-$version.msi is $(stat -c %s "$work/SaverPlan-$version.msi") bytes"
for package in "$work/SaverPlan-$version.msi" "$work/SaverPlan-$next.msi"; do
  python3 scripts/check-msi.py "$package" || fail "$(basename "$package") breaks the rules above"
done

# Who each custom action runs as, which Wine (one user for everything) cannot show: the per-user
# ones as the user (no msidbCustomActionTypeNoImpersonate, 0x800), or the task would be
# registered for the installer service's account; the per-machine ones as the service. All are
# deferred (0x400), so they run between the files' copying and the end of the script.
# Each runs the installed SaverPlanEdit.exe, a window program (PE subsystem 2, Windows GUI), so
# that no console window appears.
msiinfo export "$work/SaverPlan-$version.msi" CustomAction | tr -d '\r' >"$work/actions.txt"
subsystem=$(od -An -tu2 -j $(($(od -An -tu4 -j 60 -N 4 "$build/SaverPlanEdit.exe") + 92)) -N 2 \
  "$build/SaverPlanEdit.exe" | tr -d ' ')
[ "$subsystem" = 2 ] || fail "SaverPlanEdit.exe is no window program (PE subsystem $subsystem)"
while read -r action as_user; do
  type=$(awk -F'\t' -v a="$action" '$1 == a {print $2}' "$work/actions.txt")
  [ -n "$type" ] || fail "the package has no custom action $action"
  program=$(awk -F'\t' -v a="$action" '$1 == a {print $3}' "$work/actions.txt")
  [ "$program" = SaverPlanEdit.exe ] || fail "$action runs $program, not SaverPlanEdit.exe"
  (((type & 0x400) != 0)) || fail "$action is not deferred (type $type)"
  if [ "$as_user" = user ]; then
    (((type & 0x800) == 0)) || fail "$action does not run as the user (type $type)"
  else
    (((type & 0x800) != 0)) || fail "$action does not run as the installer service (type $type)"
  fi
done <<'ACTIONS'
InstallTask user
RemoveTask user
CopyScheduleUser user
InstallTaskAllUsers service
RemoveTaskAllUsers service
CopySchedule service
ACTIONS
pass "custom actions: SaverPlanEdit.exe, a window program, deferred; per-user ones as the user," \
  "per-machine ones as the service"

if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX" ]; then
  bash scripts/wine32-env.sh >/dev/null
  WINE=$PWD/scripts/wine32
  source scripts/wine-env.sh
fi
WINE=${WINE:-$PWD/scripts/wine32}
drive_c=$WINEPREFIX/drive_c
user_dir=$drive_c/users/$(id -un)
per_user=$user_dir/AppData/Local/Programs/SaverPlan
user_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/SaverPlan
per_machine=$drive_c/Program\ Files/SaverPlan
common_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/SaverPlan
task=$drive_c/windows/system32/tasks/SaverPlan
win() { echo "Z:${1//\//\\}"; } # a Unix path as the Windows programs see it

msiexec() { # LOG ARGS...: msiexec quietly with a verbose log, kept as LOG.txt in UTF-8
  local log=$1 status=0
  shift
  "$WINE" msiexec "$@" /qn /l*v "$(win "$work/$log.log")" >/dev/null 2>&1 || status=$?
  # The 64-bit Wine writes the log in UTF-16, the 32-bit one in the code page.
  if [ "$(head -c 2 "$work/$log.log" | xxd -p)" = fffe ]; then
    iconv -f UTF-16LE -t UTF-8 "$work/$log.log" >"$work/$log.txt"
  else
    cp "$work/$log.log" "$work/$log.txt"
  fi
  return "$status"
}
# The custom action ACTION ran and succeeded, as the log of LOG tells: a deferred action is logged
# once when it is scheduled and again when it runs, so the last line counts (1 is success; Wine
# logs a failure as 0).
ran() {
  grep -a "Action ended.*: $2\. Return value" "$work/$1.txt" | tail -1 | grep -q "Return value 1"
}
author() { sed -n 's:.*<Author>\(.*\)</Author>.*:\1:p' "$task"; }
uninstall_entries() { # the uninstall entries of both hives
  "$WINE" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null || true
  "$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null || true
}
# The registry value that is the Start menu's key path: HKMU, so HKCU per user, HKLM per machine.
start_menu_value() { # HIVE
  local value
  value=$("$WINE" reg query "$1\\Software\\SaverPlan" /v StartMenu 2>/dev/null) || return 1
  [[ $value == *StartMenu*0x1* ]]
}
# The Start menu folder MENU: SaverPlanEdit and both READMEs of the install folder FOLDER (the
# shortcuts name their targets' paths), the Japanese one named in Japanese and the editor
# described in English and Japanese (a shortcut keeps its description in UTF-16).
check_menu() { # MENU FOLDER
  local target
  [ "$(ls "$1" | LC_ALL=C sort | tr '\n' '|')" = "README (日本語).lnk|README.lnk|SaverPlan.lnk|" ] ||
    fail "the Start menu folder $1 holds $(ls "$1" | tr '\n' '|')"
  for link in "SaverPlan:SaverPlanEdit.exe" "README:README.txt" "README (日本語):README-ja.txt"; do
    target=$(win "$2/${link#*:}" | sed 's/^Z://; s/^.*drive_c/C:/')
    LC_ALL=C grep -aqF "$target" "$1/${link%%:*}.lnk" ||
      fail "the Start menu entry ${link%%:*} does not start $target"
  done
  # The Japanese that make-msi.sh writes into the shortcut, read from there so the two never drift.
  local described
  described=$(sed -n 's/^both Shortcut Description Shortcut EditShortcut "\(.*\)"$/\1/p' \
    "$(dirname "$0")/make-msi.sh")
  [ -n "$described" ] || fail "make-msi.sh writes no Japanese description of the editor's entry"
  python3 -c 'import sys; link = open(sys.argv[1], "rb").read()
sys.exit(0 if sys.argv[2].encode("utf-16-le") in link else 1)' \
    "$1/SaverPlan.lnk" "$described" || fail "the editor's Start menu entry is not described in Japanese"
}

# 0. Per-user install and removal, with nothing of the user's in the folders: nothing is left.
msiexec first "/i" "$(win "$work/SaverPlan-$version.msi")" || fail "msiexec /i gave exit $?"
[ -f "$per_user/SaverPlanEdit.exe" ] && [ -d "$user_menu" ] && start_menu_value HKCU ||
  fail "the first per-user install did not install"
msiexec first-remove "/x" "$(win "$work/SaverPlan-$version.msi")" || fail "msiexec /x gave exit $?"
[ ! -e "$per_user" ] || fail "removal left the programs' folder: $(ls -A "$per_user")"
[ ! -e "$user_menu" ] || fail "removal left the Start menu folder: $(ls -A "$user_menu")"
! start_menu_value HKCU || fail "removal left HKCU\\Software\\SaverPlan StartMenu"
uninstall_entries >"$work/arp.txt"
! grep -q "DisplayVersion.*$version" "$work/arp.txt" || fail "removal left the uninstall entry"
[ ! -e "$task" ] || fail "removal left the task"
pass "per-user install and removal: no folder, shortcut, value or task left"

# 1. Per-user.
msiexec install "/i" "$(win "$work/SaverPlan-$version.msi")" || fail "msiexec /i gave exit $?"
for file in SaverPlan.exe SaverPlanCheck.exe SaverPlanEdit.exe README.txt README-ja.txt \
  Schedule.example.txt Schedule.example-ja.txt; do
  [ -f "$per_user/$file" ] || fail "per-user install: no $per_user/$file"
done
cmp -s "$per_user/SaverPlan.exe" "$build/SaverPlan.exe" || fail "the installed SaverPlan.exe differs"
[ ! -e "$per_user/Schedule.txt" ] || fail "the install made a Schedule.txt"
check_menu "$user_menu" "$per_user"
start_menu_value HKCU || fail "no HKCU\\Software\\SaverPlan StartMenu, the Start menu's key path"
ran install InstallTask || fail "the task's custom action did not run (see $work/install.txt)"
[ -f "$task" ] || fail "no task after the per-user install"
[ "$(author)" != SaverPlan ] || fail "the per-user install registered the task for all users"
uninstall_entries >"$work/arp.txt"
grep -q "DisplayVersion.*$version" "$work/arp.txt" || fail "no uninstall entry with version $version"
grep -q "Publisher.*SaverPlan" "$work/arp.txt" || fail "no uninstall entry with its publisher"
pass "per-user install: files, Start menu folder with the editor and both READMEs, uninstall" \
  "entry, task for the user"

# The user makes a schedule, as SaverPlanEdit would save it.
printf '[OPTION]\r\nDefEnabled=1\r\nDefScr=C:\\Windows\\System32\\scrnsave.scr,600,1,0\r\n' \
  >"$per_user/Schedule.txt"
cp "$per_user/Schedule.txt" "$work/users-schedule.txt"

# 2. The next version over it.
msiexec upgrade "/i" "$(win "$work/SaverPlan-$next.msi")" || fail "the upgrade gave exit $?"
grep -q "package $next" "$per_user/README.txt" || fail "the upgrade did not replace the files"
cmp -s "$per_user/Schedule.txt" "$work/users-schedule.txt" || fail "the upgrade changed Schedule.txt"
[ -f "$task" ] || fail "the upgrade removed the task"
! ran upgrade RemoveTask || fail "the upgrade ran the removal of the task"
check_menu "$user_menu" "$per_user"
uninstall_entries >"$work/arp.txt"
grep -q "DisplayVersion.*$version\$" "$work/arp.txt" && fail "version $version is still installed"
# This version over the next: refused by the launch condition that gives the package's message
# (which Wine's log leaves out).
msiexec downgrade "/i" "$(win "$work/SaverPlan-$version.msi")" &&
  fail "this version installed over the next"
grep -aq "Action ended.*: LaunchConditions\. Return value 0" "$work/downgrade.txt" ||
  fail "the downgrade was not refused by its launch condition (see $work/downgrade.txt)"
grep -q "package $next" "$per_user/README.txt" || fail "the refused downgrade changed the files"
pass "upgrade to $next: files replaced, Schedule.txt and task kept, one version installed;" \
  "$version over it refused"

# 3. Removal.
msiexec remove "/x" "$(win "$work/SaverPlan-$next.msi")" || fail "msiexec /x gave exit $?"
[ "$(ls -A "$per_user")" = Schedule.txt ] ||
  fail "removal left in the programs' folder: $(ls -A "$per_user" | tr '\n' ' ')"
cmp -s "$per_user/Schedule.txt" "$work/users-schedule.txt" || fail "removal did not keep Schedule.txt"
[ ! -e "$user_menu" ] || fail "removal left the Start menu folder"
[ ! -e "$task" ] || fail "removal left the task"
pass "removal: programs, Start menu folder and task gone, Schedule.txt kept, alone"

# 4. Per-machine, with the administrator's schedule from a path with blanks. (SaverPlanEdit
# takes its arguments in UTF-16: a path in any language.)
share="$work/share/Admin files"
mkdir -p "$share"
printf '[OPTION]\r\nDefEnabled=1\r\nDefScr=C:\\Windows\\System32\\ssmypics.scr,300,1,1\r\n' \
  >"$share/Schedule.txt"
# A property whose quotes try to add an option: the copy refuses it and the install rolls back.
msiexec hostile "/i" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 \
  "SCHEDULE=x\" /remove-task \"" && fail "an install with a SCHEDULE holding quotes succeeded"
grep -aq "Action start.*: CopySchedule\." "$work/hostile.txt" && ! ran hostile CopySchedule ||
  fail "the install with a hostile SCHEDULE did not fail at the copy"
[ ! -e "$per_machine" ] || fail "the refused install left its folder: $(ls -A "$per_machine")"
pass "a SCHEDULE that tries to add an option is refused, the install rolled back"

msiexec machine "/i" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 \
  "SCHEDULE=$(win "$share/Schedule.txt")" || fail "the per-machine install gave exit $?"
[ -f "$per_machine/SaverPlanCheck.exe" ] || fail "per-machine install: nothing in $per_machine"
[ ! -e "$per_user/SaverPlan.exe" ] || fail "per-machine install: files in the user's folder"
# Windows gives ProgramMenuFolder the Start menu of all users when ALLUSERS=1; Wine 8 keeps the
# user's (the log's ProgramMenuFolder says which), so the entries are looked for where they went.
menu_folder=$(sed -n 's/^Property(S): ProgramMenuFolder = //p' "$work/machine.txt" | tr -d '\r')
case "$menu_folder" in
  *ProgramData*) machine_menu=$common_menu ;;
  *) machine_menu=$user_menu ;;
esac
check_menu "$machine_menu" "$per_machine"
start_menu_value HKLM || fail "per-machine install: the Start menu's key path is not under HKLM"
! start_menu_value HKCU || fail "per-machine install: the Start menu's key path is under HKCU"
cmp -s "$per_machine/Schedule.txt" "$share/Schedule.txt" ||
  fail "per-machine install: the administrator's schedule was not copied in"
ran machine InstallTaskAllUsers || fail "per-machine install: the all-users task action failed"
[ "$(author)" = SaverPlan ] || fail "per-machine install: the task is not the one for all users"
pass "per-machine install: Program Files, Start menu folder ($menu_folder), key path under" \
  "HKLM, schedule copied, task for all users"

msiexec machine-remove "/x" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 ||
  fail "the per-machine removal gave exit $?"
[ "$(ls -A "$per_machine")" = Schedule.txt ] ||
  fail "per-machine removal left in the programs' folder: $(ls -A "$per_machine" | tr '\n' ' ')"
[ ! -e "$machine_menu" ] || fail "per-machine removal left the Start menu folder"
! start_menu_value HKLM || fail "per-machine removal left HKLM\\Software\\SaverPlan StartMenu"
[ ! -e "$task" ] || fail "per-machine removal left the task"
pass "per-machine removal: programs, Start menu folder and task gone, Schedule.txt kept"

# Signing with a certificate of the test's own.
keys=$work/keys
mkdir "$keys"
printf 'test password 1' >"$keys/password"
openssl req -x509 -newkey rsa:2048 -keyout "$keys/key.pem" -out "$keys/cert.pem" -days 2 \
  -subj "/CN=SaverPlan test signer" -addext extendedKeyUsage=codeSigning \
  -passout "file:$keys/password" 2>/dev/null
signed=$work/signed
mkdir "$signed"
cp "$work/old"/*.exe "$work/SaverPlan-$version.msi" "$signed/"
SAVERPLAN_SIGN_CERT=$keys/cert.pem SAVERPLAN_SIGN_KEY=$keys/key.pem \
  SAVERPLAN_SIGN_PASSWORD_FILE=$keys/password bash scripts/sign.sh "$signed"/* >"$work/sign.txt"
for file in "$signed"/*; do
  osslsigncode verify -CAfile "$keys/cert.pem" -in "$file" >"$work/verify.txt" 2>&1 ||
    fail "$(basename "$file") does not verify: $(tail -3 "$work/verify.txt")"
done
grep -q "test password" "$work/sign.txt" && fail "the signing printed the password"
printf 'wrong' >"$keys/wrong"
cp "$work/old/SaverPlan.exe" "$signed/again.exe"
SAVERPLAN_SIGN_CERT=$keys/cert.pem SAVERPLAN_SIGN_KEY=$keys/key.pem \
  SAVERPLAN_SIGN_PASSWORD_FILE=$keys/wrong bash scripts/sign.sh "$signed/again.exe" \
  >/dev/null 2>&1 && fail "signing with a wrong password succeeded"
cmp -s "$signed/again.exe" "$work/old/SaverPlan.exe" || fail "a failed signing changed the file"
[ "$(bash scripts/sign.sh "$signed/again.exe" | grep -c 'NOT SIGNED')" = 1 ] ||
  fail "without a certificate the signing does not say so"
pass "signing: the three programs and the package verify; a wrong password is refused"
echo "test-installer: every check passed"

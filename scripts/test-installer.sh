#!/usr/bin/env bash
# The Windows Installer package, installed by the 32-bit Wine's msiexec as a user would:
#   test-installer.sh [BUILD]       (default build/win32: the i686 programs the win32 suite tests)
# Builds two packages of the programs in BUILD with scripts/make-msi.sh, this version and the
# next, and checks, one msiexec after another in one prefix:
#   1. per-user (/qn, no properties): the files in %LOCALAPPDATA%\Programs\SaverPlan, the Start
#      menu entry, the uninstall entry with version and publisher, the task "SaverPlan" as the
#      installed SaverPlanCheck registers it for the user (Wine keeps the task's author and
#      settings, not its triggers or actions; see platform-notes);
#   2. the next version over it: the programs replaced, the user's Schedule.txt and the task kept;
#   3. removal: programs, Start menu entry and task gone, Schedule.txt kept;
#   4. per-machine (ALLUSERS=1 SCHEDULE=...): Program Files, the Start menu of all users, the
#      administrator's schedule copied in, the task for every user; a SCHEDULE whose quotes try to
#      add an option is refused and the install rolled back; removal.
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
stage "$work/old" "package $version"
stage "$work/new" "package $next"
bash scripts/make-msi.sh "$work/old" "$version" "$work/SaverPlan-$version.msi"
bash scripts/make-msi.sh "$work/new" "$next" "$work/SaverPlan-$next.msi"
echo "test-installer: SaverPlan-$version.msi is $(stat -c %s "$work/SaverPlan-$version.msi") bytes"

# Who each custom action runs as, which Wine (one user for everything) cannot show: the per-user
# ones as the user (no msidbCustomActionTypeNoImpersonate, 0x800), or the task would be
# registered for the installer service's account; the per-machine ones as the service. All are
# deferred (0x400), so they run between the files' copying and the end of the script.
msiinfo export "$work/SaverPlan-$version.msi" CustomAction | tr -d '\r' >"$work/actions.txt"
while read -r action as_user; do
  type=$(awk -F'\t' -v a="$action" '$1 == a {print $2}' "$work/actions.txt")
  [ -n "$type" ] || fail "the package has no custom action $action"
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
pass "custom actions: deferred; per-user ones as the user, per-machine ones as the service"

if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX" ]; then
  bash scripts/wine32-env.sh >/dev/null
  WINE=$PWD/scripts/wine32
  source scripts/wine-env.sh
fi
WINE=${WINE:-$PWD/scripts/wine32}
drive_c=$WINEPREFIX/drive_c
user_dir=$drive_c/users/$(id -un)
per_user=$user_dir/AppData/Local/Programs/SaverPlan
user_menu=$user_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/SaverPlan.lnk
per_machine=$drive_c/Program\ Files/SaverPlan
common_menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/SaverPlan.lnk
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

# 1. Per-user.
msiexec install "/i" "$(win "$work/SaverPlan-$version.msi")" || fail "msiexec /i gave exit $?"
for file in SaverPlan.exe SaverPlanCheck.exe SaverPlanEdit.exe README.txt README-ja.txt \
  Schedule.example.txt Schedule.example-ja.txt; do
  [ -f "$per_user/$file" ] || fail "per-user install: no $per_user/$file"
done
cmp -s "$per_user/SaverPlan.exe" "$build/SaverPlan.exe" || fail "the installed SaverPlan.exe differs"
[ ! -e "$per_user/Schedule.txt" ] || fail "the install made a Schedule.txt"
[ -f "$user_menu" ] || fail "no Start menu entry $user_menu"
grep -qa "SaverPlanEdit.exe" "$user_menu" || fail "the Start menu entry does not start SaverPlanEdit"
ran install InstallTask || fail "the task's custom action did not run (see $work/install.txt)"
[ -f "$task" ] || fail "no task after the per-user install"
[ "$(author)" != SaverPlan ] || fail "the per-user install registered the task for all users"
"$WINE" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s >"$work/arp.txt" \
  2>/dev/null || true
"$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s >>"$work/arp.txt" \
  2>/dev/null || true
grep -q "DisplayVersion.*$version" "$work/arp.txt" || fail "no uninstall entry with version $version"
grep -q "Publisher.*SaverPlan" "$work/arp.txt" || fail "no uninstall entry with its publisher"
pass "per-user install: files, Start menu entry, uninstall entry, task for the user"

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
[ -f "$user_menu" ] || fail "the upgrade lost the Start menu entry"
"$WINE" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s >"$work/arp.txt" \
  2>/dev/null || true
"$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s >>"$work/arp.txt" \
  2>/dev/null || true
grep -q "DisplayVersion.*$version\$" "$work/arp.txt" && fail "version $version is still installed"
pass "upgrade to $next: files replaced, Schedule.txt and task kept, one version installed"

# 3. Removal.
msiexec remove "/x" "$(win "$work/SaverPlan-$next.msi")" || fail "msiexec /x gave exit $?"
for file in SaverPlan.exe SaverPlanCheck.exe SaverPlanEdit.exe README.txt; do
  [ ! -e "$per_user/$file" ] || fail "removal left $file"
done
[ ! -e "$user_menu" ] || fail "removal left the Start menu entry"
[ ! -e "$task" ] || fail "removal left the task"
cmp -s "$per_user/Schedule.txt" "$work/users-schedule.txt" || fail "removal did not keep Schedule.txt"
pass "removal: programs, Start menu entry and task gone, Schedule.txt kept"

# 4. Per-machine, with the administrator's schedule from a path with blanks. (SaverPlanCheck
# takes its arguments in the code page: a Japanese path needs Japanese Windows, code page 932.)
share="$work/share/Admin files"
mkdir -p "$share"
printf '[OPTION]\r\nDefEnabled=1\r\nDefScr=C:\\Windows\\System32\\ssmypics.scr,300,1,1\r\n' \
  >"$share/Schedule.txt"
# A property whose quotes try to add an option: the copy refuses it and the install rolls back.
msiexec hostile "/i" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 \
  "SCHEDULE=x\" /remove-task \"" && fail "an install with a SCHEDULE holding quotes succeeded"
grep -aq "Action start.*: CopySchedule\." "$work/hostile.txt" && ! ran hostile CopySchedule ||
  fail "the install with a hostile SCHEDULE did not fail at the copy"
[ ! -e "$per_machine/SaverPlan.exe" ] || fail "the refused install left its files"
pass "a SCHEDULE that tries to add an option is refused, the install rolled back"

msiexec machine "/i" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 \
  "SCHEDULE=$(win "$share/Schedule.txt")" || fail "the per-machine install gave exit $?"
[ -f "$per_machine/SaverPlanCheck.exe" ] || fail "per-machine install: nothing in $per_machine"
[ ! -e "$per_user/SaverPlan.exe" ] || fail "per-machine install: files in the user's folder"
# Windows gives ProgramMenuFolder the Start menu of all users when ALLUSERS=1; Wine 8 keeps the
# user's (the log's ProgramMenuFolder says which), so the entry is looked for where it went.
menu_folder=$(sed -n 's/^Property(S): ProgramMenuFolder = //p' "$work/machine.txt" | tr -d '\r')
case "$menu_folder" in
  *ProgramData*) machine_menu=$common_menu ;;
  *) machine_menu=$user_menu ;;
esac
[ -f "$machine_menu" ] || fail "per-machine install: no Start menu entry in $menu_folder"
cmp -s "$per_machine/Schedule.txt" "$share/Schedule.txt" ||
  fail "per-machine install: the administrator's schedule was not copied in"
ran machine InstallTaskAllUsers || fail "per-machine install: the all-users task action failed"
[ "$(author)" = SaverPlan ] || fail "per-machine install: the task is not the one for all users"
pass "per-machine install: Program Files, Start menu entry ($menu_folder), schedule copied," \
  "task for all users"

msiexec machine-remove "/x" "$(win "$work/SaverPlan-$version.msi")" ALLUSERS=1 ||
  fail "the per-machine removal gave exit $?"
[ ! -e "$per_machine/SaverPlan.exe" ] || fail "per-machine removal left the programs"
[ ! -e "$machine_menu" ] || fail "per-machine removal left the Start menu entry"
[ ! -e "$task" ] || fail "per-machine removal left the task"
[ -f "$per_machine/Schedule.txt" ] || fail "per-machine removal did not keep Schedule.txt"
pass "per-machine removal: programs, Start menu entry and task gone, Schedule.txt kept"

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

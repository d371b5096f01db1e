#!/usr/bin/env bash
# Builds the packages users download: dist/SaverPlan-VERSION.zip and, beside it, the Windows
# Installer package dist/SaverPlan-VERSION.msi (release/SaverPlan.wxs, built by scripts/make-msi.sh
# and checked by scripts/check-msi.py) with the same files. The zip holds the shipped 32-bit
# SaverPlan.exe, SaverPlanCheck.exe and SaverPlanEdit.exe exactly as the i686 tests ran them (run first when they have
# not run on these very files), the commented sample schedule (Schedule.example.txt, which
# does nothing until renamed) and README.txt, the texts in ASCII with CR LF line ends, and their
# Japanese versions: README-ja.txt in UTF-8 with a byte-order mark and Schedule.example-ja.txt in
# code page 932, both with CR LF line ends. The
# version is the one set in project() in CMakeLists.txt, as the build wrote it into
# generated/app/Version.h; every program's version resource must carry it. With a certificate
# (SAVERPLAN_SIGN_CERT, SAVERPLAN_SIGN_KEY and, for a key with a password,
# SAVERPLAN_SIGN_PASSWORD_FILE or SAVERPLAN_SIGN_PASSWORD; see scripts/sign.sh) the three programs
# and the package are signed with Authenticode; without one it says plainly that they are not.
# Works on a fresh machine: installs what packing needs first (and the i686 tests, when they must
# run, what that suite needs). Holds the lock of build/win32 throughout (scripts/lock.sh), so a
# test run of the same clone started beside it waits rather than builds and tests there at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/on-exit.sh
source scripts/lock.sh
rerun_locked build/win32.lock "work in build/win32" scripts/release.sh "$@"
sets=(release)
[ -z "${SAVERPLAN_SIGN_CERT:-}${SAVERPLAN_SIGN_KEY:-}" ] || sets+=(sign)
bash scripts/setup.sh "${sets[@]}"

echo "== Windows i686: the shipped programs"
build=build/win32
programs=(SaverPlan.exe SaverPlanCheck.exe SaverPlanEdit.exe)
# Where the i686 tests have passed before, the three programs alone are built again from these
# sources (configuring the preset needs the tests' GoogleTest, there since they ran); elsewhere the
# tests' own run below builds everything.
if [ -f "$build/tested.sha256" ]; then
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target SaverPlan SaverPlanCheck SaverPlanEdit
fi
# The i686 suite notes the checksums of the programs it ran and passed.
if ! (cd "$build" 2>/dev/null && sha256sum --quiet -c tested.sha256 2>/dev/null); then
  echo "== The i686 tests have not run on these programs: running them"
  bash scripts/test.sh win32
fi
for program in "${programs[@]}"; do
  [ -f "$build/$program" ] || {
    echo "release: $build/$program is missing: the win32 build makes no such program" >&2
    exit 1
  }
done
(cd "$build" && sha256sum --quiet -c tested.sha256) || {
  echo "release: $build's programs are not the ones the i686 tests passed" >&2
  exit 1
}

version=$(sed -n 's/^#define SAVERPLAN_VERSION "\(.*\)"$/\1/p' "$build/generated/app/Version.h")
[ -n "$version" ] || { echo "release: no version in $build/generated/app/Version.h" >&2; exit 1; }
for program in "${programs[@]}"; do
  # The version resource holds its texts in UTF-16.
  strings -el "$build/$program" | grep -qx "$version.0" || {
    echo "release: $program does not carry version $version.0 in its version resource" >&2
    exit 1
  }
done

name=SaverPlan-$version
stage=$(mktemp -d /tmp/saverplan-release.XXXXXX)
on_exit "rm -rf '$stage'"
mkdir "$stage/$name"
cp "$build/SaverPlan.exe" "$build/SaverPlanCheck.exe" "$build/SaverPlanEdit.exe" "$stage/$name/"
(cd "$stage/$name" && sha256sum --quiet -c "$OLDPWD/$build/tested.sha256")
# Every text is kept with LF in the repository; Notepad of older Windows shows only CR LF as line
# ends. The substitutions run on bytes (LC_ALL=C): LF is never the second byte of a code page 932
# character, so adding CR before each LF keeps the Japanese sample's characters whole.
release_text() { # FILE: release/FILE with its version and CR LF, staged under the same name
  LC_ALL=C sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "release/$1" >"$stage/$name/$1"
}
refuse() { # FILE WHY
  echo "release: release/$1 $2" >&2
  exit 1
}
for text in Schedule.example.txt README.txt; do
  LC_ALL=C grep -q $'[^\t -~]' "release/$text" && refuse "$text" "holds bytes other than ASCII text"
  release_text "$text"
done

# The Japanese README: UTF-8, which Notepad of every supported Windows reads when it begins with a
# byte-order mark (without one, older Notepad takes it for ANSI). Kept without the mark, which the
# release adds; every character must also exist in code page 932, so Japanese fonts show it.
readme_ja=README-ja.txt
iconv -f UTF-8 -t UTF-8 "release/$readme_ja" >/dev/null 2>&1 || refuse $readme_ja "is not UTF-8"
[ "$(head -c 3 "release/$readme_ja" | xxd -p)" != efbbbf ] ||
  refuse $readme_ja "begins with a byte-order mark: the release adds it"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "release/$readme_ja" &&
  refuse $readme_ja "holds control characters (a CR, say)"
iconv -f UTF-8 -t CP932 "release/$readme_ja" >/dev/null 2>&1 ||
  refuse $readme_ja "holds characters that code page 932 lacks"
printf '\xef\xbb\xbf' >"$stage/$name/$readme_ja"
LC_ALL=C sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "release/$readme_ja" \
  >>"$stage/$name/$readme_ja"

# The Japanese sample: what Japanese Windows reads as ANSI text, code page 932. It is kept in the
# repository as it ships (only its line ends differ), so the native sample test reads the very
# bytes users get; storing UTF-8 and converting here would leave that test reading another file.
# So check here that it is 932 and not UTF-8 saved by mistake: it must not decode as UTF-8
# (Japanese text in 932 practically never does), and it must come back unchanged from UTF-8 to 932.
sample_ja=Schedule.example-ja.txt
iconv -f UTF-8 -t UTF-8 "release/$sample_ja" >/dev/null 2>&1 &&
  refuse $sample_ja "reads as UTF-8: save it in code page 932 (iconv -f UTF-8 -t CP932)"
iconv -f CP932 -t UTF-8 "release/$sample_ja" 2>/dev/null | iconv -f UTF-8 -t CP932 2>/dev/null |
  cmp -s - "release/$sample_ja" || refuse $sample_ja "does not read back whole from code page 932"
LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "release/$sample_ja" &&
  refuse $sample_ja "holds control characters (a CR, say)"
release_text $sample_ja

# The programs as tested, signed in the stage when a certificate is given (the checksums above
# were taken before).
echo "== Signing"
bash scripts/sign.sh "$stage/$name/SaverPlan.exe" "$stage/$name/SaverPlanCheck.exe" \
  "$stage/$name/SaverPlanEdit.exe"

mkdir -p dist
rm -f "dist/$name.zip" "dist/$name.msi"
(cd "$stage" && zip -q -X -r "$OLDPWD/dist/$name.zip" "$name")
unzip -tq "dist/$name.zip"
echo "== dist/$name.zip ($(stat -c %s "dist/$name.zip") bytes)"
unzip -l "dist/$name.zip"

bash scripts/make-msi.sh "$stage/$name" "$version" "dist/$name.msi"
# Only a package whose tables keep Windows Installer's per-user and per-machine rules is handed out.
python3 scripts/check-msi.py "dist/$name.msi" || {
  rm -f "dist/$name.msi"
  echo "release: dist/$name.msi breaks the rules above: no package made" >&2
  exit 1
}
bash scripts/sign.sh "dist/$name.msi"
echo "== dist/$name.msi ($(stat -c %s "dist/$name.msi") bytes)"
msiinfo export "dist/$name.msi" File | awk -F'\t' 'NR > 3 {print "  " $3 " (" $4 " bytes)"}'


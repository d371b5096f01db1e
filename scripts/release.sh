#!/usr/bin/env bash
# Builds the package users download: dist/SaverPlan-VERSION.zip, holding the shipped 32-bit
# SaverPlan.exe and SaverPlanCheck.exe exactly as the i686 tests ran them (run first when they have
# not run on these very files), the commented sample schedule (Schedule.example.txt, which
# does nothing until renamed) and README.txt, the texts in ASCII with CR LF line ends. The
# version is the one set in project() in CMakeLists.txt, as the build wrote it into
# generated/app/Version.h; both programs' version resources must carry it. Works on a fresh
# machine: installs what it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Windows i686: the shipped programs"
cmake --preset win32 >/dev/null
cmake --build --preset win32
build=build/win32
programs=(SaverPlan.exe SaverPlanCheck.exe)
for program in "${programs[@]}"; do
  [ -f "$build/$program" ] || {
    echo "release: $build/$program is missing: the win32 build makes no such program" >&2
    exit 1
  }
done
# The i686 suite notes the checksums of the programs it ran and passed.
if ! (cd "$build" && sha256sum --quiet -c tested.sha256 2>/dev/null); then
  echo "== The i686 tests have not run on these programs: running them"
  bash scripts/test.sh win32
fi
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
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp "$build/SaverPlan.exe" "$build/SaverPlanCheck.exe" "$stage/$name/"
(cd "$stage/$name" && sha256sum --quiet -c "$OLDPWD/$build/tested.sha256")
for text in Schedule.example.txt README.txt; do
  # Kept with LF in the repository; Notepad of older Windows shows only CR LF as line ends.
  if LC_ALL=C grep -q $'[^\t -~]' "release/$text"; then
    echo "release: release/$text holds bytes other than ASCII text" >&2
    exit 1
  fi
  sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "release/$text" >"$stage/$name/$text"
done

mkdir -p dist
rm -f "dist/$name.zip"
(cd "$stage" && zip -q -X -r "$OLDPWD/dist/$name.zip" "$name")
unzip -tq "dist/$name.zip"
echo "== dist/$name.zip ($(stat -c %s "dist/$name.zip") bytes)"
unzip -l "dist/$name.zip"

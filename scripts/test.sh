#!/usr/bin/env bash
# Runs every test: the portable tests natively under AddressSanitizer and UBSan, the year page in
# headless Chromium, the fuzzer for a bounded time, the Windows tests and the end-to-end runs under
# Wine, and the checks on the shipped 32-bit program. Installs what it needs first. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

echo "== Formatting (clang-format)"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== Native tests (clang, AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

echo "== The year page in headless Chromium"
page_dir=$(mktemp -d /tmp/saverplan-page.XXXXXX)
./build/native/tests/portable/year_page_fixture "$page_dir/year.html"
# The fixture's saver A (dated, full colour), the default's lighter tint of saver B on most days,
# and the grey of the day where nothing applies.
bash scripts/check-page.sh "$page_dir/year.html" "$page_dir/year.png" \
  '#4e79a7:400' '#fad2aa:50000' '#d4d4d4:400'
rm -rf "$page_dir"

echo "== Native tests built with GCC"
cmake --preset native-gcc >/dev/null
cmake --build --preset native-gcc
ctest --preset native-gcc

# The reader with its lookups; the checker's year against its day (fast: no reports); and the
# checker over whole schedules with every report. The checker's targets run about 40 and 200
# schedules a second under the sanitizers where the reader runs thousands, so they get most of
# the time: FUZZ_SECONDS (default 120) is shared one part to the reader, three parts to each.
: "${FUZZ_SECONDS:=120}"
for entry in "fuzz_schedule 1" "fuzz_decision 3" "fuzz_check 3"; do
  read -r target parts <<<"$entry"
  seconds=$((FUZZ_SECONDS * parts / 7))
  echo "== Fuzzing: $target for $seconds s"
  corpus=$(mktemp -d /tmp/saverplan-corpus.XXXXXX)
  status=0
  "./build/native/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict=fuzz/schedule.dict -print_final_stats=1 "$corpus" fuzz/corpus >"$corpus.log" 2>&1 ||
    status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$corpus.log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$corpus.log"
    echo "the fuzzer found a problem (exit $status)"
    exit 1
  fi
  rm -rf "$corpus" "$corpus.log"
done

echo "== Windows x86_64 build and its tests under Wine"
cmake --preset win64 >/dev/null
cmake --build --preset win64
source scripts/wine-env.sh
ctest --preset win64

echo "== The year page of the real SaverPlanCheck.exe, in headless Chromium"
page_dir=$(dirname "$WINEPREFIX")/page
mkdir -p "$page_dir"
cp build/win64/SaverPlanCheck.exe "$page_dir/"
touch "$page_dir/Plain.scr" "$page_dir/Snow.scr"
windows=$(echo "Z:$page_dir" | tr / '\\')
printf '[OPTION]\r\nDefEnabled=1\r\nDefScr=%s\\Plain.scr,600,1,0\r\n[Schedule]\r\n0101=%s\\Snow.scr,300,1,1\r\n' \
  "$windows" "$windows" >"$page_dir/Schedule.txt"
(cd "$page_dir" && "$WINE" SaverPlanCheck.exe /html Year.html >/dev/null) || true
# Snow (saver A, one day in full colour) and the default's tint of Plain (saver B) on the others.
bash scripts/check-page.sh "$page_dir/Year.html" "$page_dir/Year.png" '#4e79a7:400' '#fad2aa:50000'

echo "== Windows i686: the shipped program"
cmake --preset win32 >/dev/null
cmake --build --preset win32
bash scripts/check-program.sh build/win32/SaverPlan.exe pei-i386
bash scripts/check-program.sh build/win32/SaverPlanCheck.exe pei-i386

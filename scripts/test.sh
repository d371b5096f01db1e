#!/usr/bin/env bash
# Runs every test: the portable tests natively under AddressSanitizer and UBSan and with GCC, the
# year page in headless Chromium, the fuzzers for a bounded time, and the Windows builds' tests
# under Wine: the x86_64 build under Wine's 64-bit loader, the shipped i686 build under a 32-bit
# Wine in emulation. Installs what the suites it runs need first (scripts/setup.sh, by sets).
#
# Each suite runs on its own, under its own time limit, so one that fails or hangs hides none of
# the others; a summary of every suite (result, tests passed and failed, time) ends the run, and
# the exit code is non-zero when any suite failed.
#   test.sh                 every suite
#   test.sh SUITE...        only these (formatting native page gcc fuzz win64 win32)
# A suite holds the lock of the build folder it uses while it runs (scripts/lock.sh), so a second
# run in the same clone (a release beside a test run) waits for it instead of building and
# testing in the same folder at the same time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/on-exit.sh
source scripts/page-colours.sh
source scripts/lock.sh

suites=(formatting native page gcc fuzz win64 win32)
# Seconds a suite may take before it is stopped; each is several times what it takes on a busy
# machine of two cores.
declare -A limits=([formatting]=120 [native]=1200 [page]=300 [gcc]=1200 [fuzz]=900 [win64]=1500
  [win32]=2400)
# The sets of packages each suite needs (scripts/setup.sh) and the build folder it uses.
declare -A needs=([formatting]="native" [native]="native" [page]="native page" [gcc]="native"
  [fuzz]="native" [win64]="run page wine" [win32]="run release sign wine")
declare -A builds=([native]=native [page]=native [gcc]=native-gcc [fuzz]=native [win64]=win64
  [win32]=win32)
declare -A titles=(
  [formatting]="Formatting (clang-format)"
  [native]="Native tests (clang, AddressSanitizer, UndefinedBehaviorSanitizer)"
  [page]="The year page in headless Chromium"
  [gcc]="Native tests built with GCC"
  [fuzz]="Fuzzing"
  [win64]="Windows x86_64 build: its tests under Wine, the page of the real program"
  [win32]="Windows i686, as shipped: its checks and tests under a 32-bit Wine in emulation"
)

suite_formatting() {
  [ -n "$(git ls-files '*.cpp' '*.h')" ] || { echo "formatting: no C++ file found" >&2; return 1; }
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
}

suite_native() {
  cmake --preset native >/dev/null
  cmake --build --preset native
  ctest --preset native
}

suite_page() {
  cmake --preset native >/dev/null
  cmake --build --preset native --target year_page_fixture
  page_colours ./build/native/tests/portable/year_page_fixture
  local page_dir
  page_dir=$(mktemp -d /tmp/saverplan-page.XXXXXX)
  on_exit "rm -rf '$page_dir'"
  ./build/native/tests/portable/year_page_fixture "$page_dir/year.html"
  # The fixture's saver A (dated, full colour), the default's lighter tint of saver B on most
  # days, and the grey of the day where nothing applies.
  bash scripts/check-page.sh "$page_dir/year.html" "$page_dir/year.png" \
    "$page_saver_a:400" "$page_saver_b_light:50000" "$page_no_saver:400"
}

suite_gcc() {
  cmake --preset native-gcc >/dev/null
  cmake --build --preset native-gcc
  ctest --preset native-gcc
}

# The reader with its lookups; the checker's year against its day and the job (no reports, each
# input also with each byte-order mark in front); the checker with every report; and the editor's
# document with random edits, read back. The checker's targets run some tens of schedules a second
# under the sanitizers where the reader runs thousands, so they get most of the time:
# FUZZ_SECONDS (default 120) is shared one part to the reader, three parts to each checker target
# and two to the document. Each target's corpus is kept beside the 32-bit Wine's cache and
# grows from run to run; the seeds in fuzz/corpus are read every time.
suite_fuzz() {
  cmake --preset native >/dev/null
  cmake --build --preset native --target fuzz_schedule fuzz_decision fuzz_check fuzz_document
  : "${FUZZ_SECONDS:=120}"
  source scripts/cache-dir.sh
  local kept=$saverplan_cache/fuzz
  local entry target parts seconds corpus log status
  for entry in "fuzz_schedule 1" "fuzz_decision 3" "fuzz_check 3" "fuzz_document 2"; do
    read -r target parts <<<"$entry"
    seconds=$((FUZZ_SECONDS * parts / 9))
    echo "-- $target for $seconds s"
    corpus=$kept/$target
    mkdir -p "$corpus"
    log=$(mktemp /tmp/saverplan-fuzz.XXXXXX)
    status=0
    (cd "$(dirname "$log")" && "$OLDPWD/build/native/fuzz/$target" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -dict="$OLDPWD/fuzz/schedule.dict" -print_final_stats=1 \
      "$corpus" "$OLDPWD/fuzz/corpus") >"$log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log" || true
    echo "$(find "$corpus" -type f | wc -l) inputs in its kept corpus"
    if [ "$status" -ne 0 ]; then
      tail -40 "$log"
      echo "the fuzzer found a problem (exit $status)"
      return 1
    fi
    rm -f "$log"
  done
}

# SaverPlanCheck.exe ARGS... in the page's folder. Its sample schedule has no problem, so the one
# exit code accepted is 0: 1 would be problems found in it, 2 a check that could not run (the page
# not written, say), and any other a crash or the time limit.
page_check() {
  local status=0
  (cd "$page_dir" && timeout 60 "$WINE" SaverPlanCheck.exe "$@" >"$page_dir/check.log" 2>&1) ||
    status=$?
  [ "$status" -ne 0 ] || return 0
  echo "SaverPlanCheck.exe $* exited with $status where 0 is expected; it said:"
  cat "$page_dir/check.log"
  return 1
}

suite_win64() {
  cmake --preset win64 >/dev/null
  cmake --build --preset win64
  source scripts/wine-env.sh
  local status=0
  ctest --preset win64 || status=$?

  echo "-- The year page of the real SaverPlanCheck.exe, in headless Chromium"
  page_colours "$WINE" build/win64/tests/portable/year_page_fixture.exe
  local page_dir
  page_dir=$(dirname "$WINEPREFIX")/page
  mkdir -p "$page_dir"
  cp build/win64/SaverPlanCheck.exe "$page_dir/"
  touch "$page_dir/Plain.scr" "$page_dir/Snow.scr"
  source scripts/sample-schedule.sh
  schedule_text "$page_dir" 0101=Snow.scr,300,1,1 >"$page_dir/Schedule.txt"
  page_check /html Year.html
  # Snow (saver A, one day in full colour) and the default's tint of Plain (saver B) on the others;
  # then the same page in Japanese, drawn with the CJK font the set-up installs.
  bash scripts/check-page.sh "$page_dir/Year.html" "$page_dir/Year.png" "$page_saver_a:400" \
    "$page_saver_b_light:50000"
  page_check /lang ja /html YearJa.html
  grep -q '<html lang="ja">' "$page_dir/YearJa.html" || { echo "the page is not Japanese"; return 1; }
  bash scripts/check-page.sh "$page_dir/YearJa.html" "$page_dir/YearJa.png" "$page_saver_a:400" \
    "$page_saver_b_light:50000"
  # Kept for a person to look at.
  cp "$page_dir/Year.png" "$page_dir/YearJa.png" build/win64/

  echo "-- SaverPlanEdit's window in English and in Japanese, in Wine virtual desktops of 1366x768,"
  echo "   1920x1080 at 144 dots per inch (150 %), 1024x768, 800x600, and 1024x768 at 144"
  for lang in en ja; do
    for screen in 1366x768:96 1920x1080:144 1024x768:96 800x600:96 1024x768:144; do
      size=${screen%:*}
      dpi=${screen#*:}
      WINE=$WINE bash scripts/editor-shot.sh build/win64/SaverPlanEdit.exe \
        "build/win64/Editor-$lang-$size-$dpi.png" "$lang" "$size" "$dpi"
    done
  done
  return "$status"
}

# The programs as shipped, and their tests built with the same compiler, run under a 32-bit Wine;
# among them program_check_*, each program against the size and imports of its budget in
# CMakeLists.txt. Once they pass, the programs' checksums are noted, so that scripts/release.sh
# packs only programs that these tests ran.
suite_win32() {
  cmake --preset win32 >/dev/null
  cmake --build --preset win32
  rm -f build/win32/tested.sha256
  bash scripts/wine32-env.sh >/dev/null
  WINE=$PWD/scripts/wine32
  source scripts/wine-env.sh
  ctest --preset win32
  # The Windows Installer package of these programs, in the same prefix: install, upgrade,
  # removal, per-machine, and signing (about a minute).
  bash scripts/test-installer.sh build/win32
  (cd build/win32 && sha256sum SaverPlan.exe SaverPlanCheck.exe SaverPlanEdit.exe >tested.sha256)
}

if [ "${1:-}" = "--suite" ]; then
  "suite_$2"
  exit
fi

chosen=("$@")
((${#chosen[@]})) || chosen=("${suites[@]}")
sets=()
for name in "${chosen[@]}"; do
  [ -n "${limits[$name]:-}" ] || { echo "test.sh: no suite $name (${suites[*]})" >&2; exit 2; }
  read -ra more <<<"${needs[$name]}"
  sets+=("${more[@]}")
done
bash scripts/setup.sh "${sets[@]}"

logs=$(mktemp -d /tmp/saverplan-tests.XXXXXX)
on_exit "rm -rf '$logs'"
declare -A results times counts
failed=0
for name in "${chosen[@]}"; do
  echo
  echo "== ${titles[$name]}"
  start=$(date +%s)
  status=0
  # A process group of its own, so that the limit stops all the suite started (Wine included);
  # the limit counts from when the build folder's lock is had.
  run=(timeout -k 20 "${limits[$name]}" bash "$0" --suite "$name")
  if [ -n "${builds[$name]:-}" ]; then
    run=(locked "build/${builds[$name]}.lock" "tests in build/${builds[$name]}" "${run[@]}")
  fi
  "${run[@]}" 2>&1 | tee "$logs/$name.log" || status=$?
  times[$name]=$(($(date +%s) - start))
  if [ "$status" -eq 0 ]; then
    results[$name]=passed
  elif [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    results[$name]="FAILED: stopped after ${limits[$name]} s"
    failed=$((failed + 1))
  else
    results[$name]="FAILED (exit $status)"
    failed=$((failed + 1))
  fi
  # What CTest counted, summed over the suite's test runs.
  counts[$name]=$(sed -n 's/.* tests passed, \([0-9]*\) tests\? failed out of \([0-9]*\)$/\1 \2/p' \
    "$logs/$name.log" | awk '{f += $1; t += $2} END {if (t) printf "%d passed, %d failed", t - f, f}')
done

echo
echo "== Summary"
for name in "${chosen[@]}"; do
  printf '%-11s %-34s %-24s %4d s\n' "$name" "${results[$name]}" "${counts[$name]:-}" \
    "${times[$name]}"
done
echo "suites: $((${#chosen[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]

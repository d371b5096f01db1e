#!/usr/bin/env bash
# Builds and runs the benchmarks: the schedule reader on a year's schedule and on about 10 MB and
# 100 MB of the same content against a memchr floor, SaverPlanEdit's document (a year's schedule
# saved with every day set, open-set-save on growing files), SaverPlanEdit's model (one field edit
# and its refresh on a year's schedule, under 16 ms), then the peak memory of a run over a 100 MB
# file. Ends with a summary; exits non-zero when a benchmark reports an error or peak memory is
# over twice the file size. Takes about a minute.
#   BENCH_MIN_TIME   seconds of measured time per benchmark and repetition (default 0.2)
#   BENCH_REPS       repetitions; the summary uses their median (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
# One run at a time in the build folders it uses (scripts/lock.sh): a test run of the same clone
# waits for it, and it for the test run.
source scripts/lock.sh
rerun_locked build/bench.lock "work in build/bench" scripts/bench.sh "$@"
rerun_locked build/win64.lock "work in build/win64" scripts/bench.sh "$@"
source scripts/on-exit.sh
bash scripts/setup.sh

echo "== Building (bench preset, warnings as errors)"
cmake --preset bench >/dev/null
cmake --build --preset bench

work=$(mktemp -d /tmp/saverplan-bench.XXXXXX)
on_exit "rm -rf '$work'"

echo "== Benchmarks"
./build/bench/bench/schedule_bench --benchmark_min_time="${BENCH_MIN_TIME:=0.2}" \
  --benchmark_repetitions="${BENCH_REPS:=5}" --benchmark_display_aggregates_only=true \
  --benchmark_out="$work/bench.json" --benchmark_out_format=json

echo "== SaverPlanCheck (a plain check, and with the year) against one reading of the schedule"
./build/bench/bench/check_bench --benchmark_min_time="${BENCH_MIN_TIME}"

echo "== SaverPlanEdit's document: a year's schedule saved with all 366 days set (under 50 ms), and"
echo "   open, set every day, save, on a year, an empty file, 1 MB and 10 MB"
./build/bench/bench/document_bench --benchmark_min_time="${BENCH_MIN_TIME}"

echo "== SaverPlanEdit's model: one field edit and its refresh on a year's schedule (under 16 ms)"
./build/bench/bench/editor_bench --benchmark_min_time="${BENCH_MIN_TIME}" \
  --benchmark_out="$work/editor.json" --benchmark_out_format=json
editor_status=0
python3 - "$work/editor.json" <<'EOF' || editor_status=$?
import json, sys
run = next(r for r in json.load(open(sys.argv[1]))["benchmarks"] if r["name"] == "EditFieldAndRefresh")
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
ms = run["real_time"] * scale[run["time_unit"]]
print(f"one field edit and its refresh: {ms:.2f} ms (limit 16 ms)")
sys.exit(0 if ms < 16 and not run.get("error_occurred") else 1)
EOF

echo "== Peak memory of a run over a 100 MB schedule"
peak_status=0
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v -o "$work/time.txt" ./build/bench/bench/peak_memory "$work/Schedule.txt" 100 \
    | tee "$work/peak.txt" || peak_status=$?
  grep -E "Maximum resident set size" "$work/time.txt" | sed 's/^[[:space:]]*/\/usr\/bin\/time: /'
else
  ./build/bench/bench/peak_memory "$work/Schedule.txt" 100 | tee "$work/peak.txt" || peak_status=$?
fi

echo "== Summary"
summary_status=0
python3 - "$work/bench.json" "$work/peak.txt" <<'EOF' || summary_status=$?
import json, re, sys

with open(sys.argv[1]) as f:
    runs = json.load(f)["benchmarks"]
failed = [r for r in runs if r.get("error_occurred")]
for r in failed:
    print(f"ERROR in {r['name']}: {r.get('error_message')}")

scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
def pick(name):
    """Median over the repetitions, or the single run when there is only one."""
    full = f"{name}/manual_time"
    rows = [r for r in runs if r.get("run_name") == full and r.get("aggregate_name") == "median"]
    rows = rows or [r for r in runs if r.get("run_name") == full and r.get("run_type") == "iteration"]
    if not rows:
        sys.exit(f"no result for {full}")
    r = rows[0]
    return r["real_time"] * scale[r["time_unit"]], r["file_bytes"]

print(f"{'input':<7}{'bytes':>12}{'run time':>12}{'run MB/s':>10}{'floor time':>12}"
      f"{'floor MB/s':>12}{'run/floor':>11}")
seconds, sizes = {}, {}
for size in ("year", "10MB", "100MB"):
    run, nbytes = pick(f"ProgramRun/{size}")
    floor, _ = pick(f"LineScanFloor/{size}")
    seconds[size], sizes[size] = run, nbytes
    def shown(t):
        return f"{t * 1e6:.1f} us" if t < 1e-3 else f"{t * 1e3:.2f} ms"
    print(f"{size:<7}{nbytes:>12.0f}{shown(run):>12}{nbytes / run / 1e6:>10.0f}{shown(floor):>12}"
          f"{nbytes / floor / 1e6:>12.0f}{run / floor:>11.2f}")
print("(MB = 10^6 bytes; medians; times exclude making each iteration's copy of the text)")

growth = seconds["100MB"] / seconds["10MB"]
size_growth = sizes["100MB"] / sizes["10MB"]
print(f"10 MB -> 100 MB: time x{growth:.2f} for size x{size_growth:.2f}, "
      f"per byte x{growth / size_growth:.2f} (1.00 = linear)")

with open(sys.argv[2]) as f:
    peak = f.read()
m = re.search(r"peak RSS / file size:\s+([0-9.]+)", peak)
size = re.search(r"file size:\s+(\d+) bytes", peak)
top = re.search(r"peak RSS after parsing and lookups:\s+(\d+) KiB", peak)
if not (m and size and top):
    sys.exit("peak memory: no result")
print(f"peak memory, 100 MB file: {int(top.group(1)) * 1024 / 1e6:.1f} MB for a "
      f"{int(size.group(1)) / 1e6:.1f} MB file, ratio {float(m.group(1)):.3f} (limit 2.0)")
sys.exit(1 if failed else 0)
EOF

if [ "$peak_status" -ne 0 ] || [ "$summary_status" -ne 0 ] || [ "$editor_status" -ne 0 ]; then
  echo "bench: FAILED (peak memory tool exit $peak_status, summary exit $summary_status," \
    "editor's model exit $editor_status)"
  exit 1
fi
rm -rf "$work"  # the 100 MB schedule, not kept through the Wine part

echo "== Wall time of one whole run under Wine, beside a program that only makes one window and a"
echo "   check of the same schedule (an entry for each of the 366 days); SaverPlanEdit.exe opens it"
echo "   and closes itself once the year is painted (/bench-close), within 1.5 times EmptyWindow.exe"
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target SaverPlan SaverPlanCheck SaverPlanEdit EmptyWindow InputIdle
source scripts/wine-env.sh
folder=$(dirname "$WINEPREFIX")/Tools
mkdir -p "$folder"
cp build/win64/SaverPlan.exe build/win64/SaverPlanCheck.exe build/win64/SaverPlanEdit.exe \
  build/win64/EmptyWindow.exe build/win64/InputIdle.exe "$folder/"
touch "$folder/Plain.scr"
source scripts/sample-schedule.sh
days=()
for day in $(seq 0 365); do
  days+=("$(date -d "2024-01-01 +$day days" +%m%d)=Plain.scr,$((60 + day)),1,0")
done
schedule_text "$folder" "${days[@]}" >"$folder/Schedule.txt"
# A check exits 1 when it finds problems: a result, not a failure of the run (-i).
(cd "$folder" && hyperfine --warmup 3 --runs "${HYPERFINE_RUNS:-20}" -N -i \
  --command-name "SaverPlan.exe (today's entry applied)" "$WINE SaverPlan.exe" \
  --command-name "EmptyWindow.exe" "$WINE EmptyWindow.exe" \
  --command-name "SaverPlanCheck.exe (the day, to a pipe)" "$WINE SaverPlanCheck.exe" \
  --command-name "SaverPlanCheck.exe /year" "$WINE SaverPlanCheck.exe /year" \
  --command-name "SaverPlanEdit.exe /bench-close (the year painted)" \
  "$WINE SaverPlanEdit.exe /bench-close" --export-json "$folder/wall.json")
python3 - "$folder/wall.json" <<'EOF'
import json, sys
runs = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
empty = next(t for name, t in runs.items() if name.startswith("EmptyWindow"))
edit = next(t for name, t in runs.items() if name.startswith("SaverPlanEdit"))
print(f"SaverPlanEdit.exe showing the year: {edit / empty:.2f} x EmptyWindow.exe (limit 1.5)")
sys.exit(0 if edit <= 1.5 * empty else 1)
EOF
echo "== Time until the window answers input (WaitForInputIdle), SaverPlanEdit.exe beside"
echo "   EmptyWindow.exe: medians of ${IDLE_RUNS:=15} runs, within 1.2 times"
for program in EmptyWindow.exe SaverPlanEdit.exe; do
  for _ in $(seq "$IDLE_RUNS"); do
    (cd "$folder" && "$WINE" InputIdle.exe "$program" | tr -d '\r')
  done >"$folder/idle-$program.txt"
done
python3 - "$folder/idle-EmptyWindow.exe.txt" "$folder/idle-SaverPlanEdit.exe.txt" <<'EOF2'
import statistics, sys
empty, edit = (statistics.median(float(line) for line in open(f) if line.strip()) for f in sys.argv[1:])
print(f"EmptyWindow.exe {empty:.0f} ms, SaverPlanEdit.exe {edit:.0f} ms: {edit / empty:.2f} x (limit 1.2)")
sys.exit(0 if edit <= 1.2 * empty else 1)
EOF2
"$WINE" reg query 'HKCU\Control Panel\Desktop' /v SCRNSAVE.EXE 2>/dev/null | tr -d '\r' | grep SCRNSAVE

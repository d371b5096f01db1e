// The system the checker's fuzz targets run against: the schedule in memory, every ".scr" present.
// Its inputs: see Input below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/Check.h"
#include "analysis/RecordingSystem.h"
#include "app/Calendar.h"
#include "app/Unit1.h"
#include "platform/Failure.h"

namespace fuzzing {

class MemorySystem final : public platform::System {
 public:
  explicit MemorySystem(std::string text) : text_(std::move(text)) {}
  platform::TextRules rules;
  const platform::TextRules& Rules() const override { return rules; }
  platform::LocalDate Today() override { return {2, 29}; }
  std::string ModulePath() override { return "D:\\Tools\\SaverPlanCheck.exe"; }
  platform::FileTestResult FileTest(const std::string& name) override {
    const bool saver = name.size() >= 4 && name.compare(name.size() - 4, 4, ".scr") == 0;
    return name == kSchedule || saver ? platform::FileTestResult::Present
                                      : platform::FileTestResult::NotFound;
  }
  std::string ReadWholeFile(const std::string& path) override {
    if (path != kSchedule) throw platform::EFOpenError(path);
    return text_;
  }
  std::uint32_t GetShortPathNameA(const char*, char*, std::uint32_t) override { return 0; }
  long RegOpenKeyExA(platform::KeyHandle, const char*, std::uint32_t, std::uint32_t,
                     platform::KeyHandle*) override {
    __builtin_trap();  // a check never opens a key
  }
  long RegSetValueExA(platform::KeyHandle, const char*, std::uint32_t, const unsigned char*,
                      std::uint32_t) override {
    __builtin_trap();
  }
  long RegCloseKey(platform::KeyHandle) override { __builtin_trap(); }
  long RegQueryValueExA(platform::KeyHandle, const char*, std::uint32_t*, unsigned char*,
                        std::uint32_t*) override {
    __builtin_trap();
  }
  // A fuzzed check does not read the settings as they stand, nor when the schedule was written.
  std::optional<platform::LocalTime> LastWriteTime(const std::string&) override {
    __builtin_trap();
  }
  bool SystemParametersInfoA(std::uint32_t, std::uint32_t, void*, std::uint32_t) override {
    __builtin_trap();
  }

  static constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

 private:
  std::string text_;
};

// An input of the checker's targets. The first byte picks the code page (odd: 932); its other
// seven bits and the next byte pick the day, so that every day of the year can be checked; the
// file is everything after the first byte (the next byte is both).
struct Input {
  bool codePage932 = false;
  std::size_t day = 0;  // its place in the year (app/Calendar.h)
  std::string file;
};

inline Input InputOf(const std::uint8_t* data, std::size_t size) {
  Input input;
  input.codePage932 = (data[0] & 1) != 0;
  const unsigned picked = (data[0] >> 1) | (size > 1 ? unsigned{data[1]} << 7 : 0u);
  input.day = picked % app::kYearDays;
  input.file.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  return input;
}

// The marks of UTF-16 (both orders) and UTF-8 that an editor may put before a schedule: the bytes
// this reader is known to be fooled by. The decision targets try each input with each in front.
inline constexpr std::string_view kByteOrderMarks[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};

inline Input WithMark(Input input, std::string_view mark) {
  input.file.insert(0, mark);
  return input;
}

inline void SetUp(MemorySystem& system, const Input& input) {
  if (input.codePage932) system.rules.leadBytes = platform::CodePage932LeadBytes();
}

// The check of the input's day, with its year and one policy.
inline analysis::Report CheckOf(const Input& input) {
  MemorySystem system(input.file);
  SetUp(system, input);
  analysis::CheckRequest request;
  request.scheduleFile = MemorySystem::kSchedule;
  request.date = app::DateOfDay(input.day);
  request.year = true;
  request.policies = {{analysis::Setting::Active, "0"}};
  return analysis::CheckSchedule(system, request);
}

// The year agrees with the day: the job's own run and the year's day make the same choice and
// the same writes.
inline void ExpectYearAgreesWithTheDay(const analysis::Report& report) {
  const std::optional<std::size_t> day = app::DayOfKey(report.day.key);
  if (report.year.size() != app::kYearDays || !day) __builtin_trap();
  const analysis::DayPlan& same = report.year[*day];
  if (same.entry != report.day.entry || !(same.writes == report.day.writes)) __builtin_trap();
  if (same.unusable != report.day.unusable) __builtin_trap();
}

// The utf16 problem says that SaverPlan reads the file as empty and applies nothing: then the
// job applies nothing, on the day and on every day of the year.
inline void ExpectUtf16OnlyWhereNothingApplies(const analysis::Report& report) {
  bool utf16 = false;
  for (const analysis::Finding& problem : report.problems)
    utf16 = utf16 || problem.kind == analysis::ProblemKind::Utf16;
  if (!utf16) return;
  if (report.day.entry != analysis::Choice::None) __builtin_trap();
  for (const analysis::DayPlan& plan : report.year)
    if (plan.entry != analysis::Choice::None) __builtin_trap();
}

// The year agrees with SaverPlan's own job run on `date` (`day` is its place in the year): the
// same choice, and the same writes when it writes.
inline void ExpectYearAgreesWithTheJob(const analysis::Report& report, const Input& input,
                                       std::size_t day) {
  MemorySystem system(input.file);
  SetUp(system, input);
  const platform::LocalDate date = app::DateOfDay(day);
  analysis::RecordingSystem recording(system, "D:\\Tools\\SaverPlan.exe", date,
                                      MemorySystem::kSchedule, MemorySystem::kSchedule);
  app::TForm1 form(recording);
  form.FormActivate(&form);
  std::optional<analysis::Writes> job = recording.TakeWrites();
  const analysis::DayPlan& plan = report.year[day];
  if (job.has_value() != (plan.entry != analysis::Choice::None)) __builtin_trap();
  if (!job) return;
  std::string& file = (*job)[analysis::Setting::File].text;
  file = system.rules.toUtf8(file);
  if (!(*job == plan.writes)) __builtin_trap();
}

}  // namespace fuzzing

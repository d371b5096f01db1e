// The system the checker's fuzz targets run against: the schedule in memory, every ".scr" present.
// The first byte of an input picks the code page (odd: 932) and the day; the rest is the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Unit1.h"
#include "check/Check.h"
#include "check/RecordingSystem.h"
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
  bool SystemParametersInfoA(std::uint32_t, std::uint32_t, void*, std::uint32_t) override {
    __builtin_trap();
  }

  static constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

 private:
  std::string text_;
};

// The schedule of an input, on the code page its first byte picks.
inline void SetUp(MemorySystem& system, const std::uint8_t* data) {
  if (data[0] & 1) system.rules.leadBytes = platform::CodePage932LeadBytes();
}

// The check of the day that the first byte picks, with its year and one policy.
inline check::Report CheckOf(const std::uint8_t* data, std::size_t size) {
  MemorySystem system(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  SetUp(system, data);
  const std::vector<std::string>& keys = check::LeapYearKeys();
  check::CheckRequest request;
  request.scheduleFile = MemorySystem::kSchedule;
  request.date = check::DateOfKey(keys[(data[0] >> 1) % keys.size()]).value();
  request.year = true;
  request.policies = {{"ScreenSaveActive", "0"}};
  return check::CheckSchedule(system, request);
}

// The year agrees with the day: the job's own run and the year's day make the same choice and
// the same writes.
inline void ExpectYearAgreesWithTheDay(const check::Report& report) {
  const std::optional<std::size_t> day = check::DayIndex(report.day.key);
  if (report.year.size() != check::LeapYearKeys().size() || !day) __builtin_trap();
  const check::DayPlan& same = report.year[*day];
  if (same.entry != report.day.entry || !(same.writes == report.day.writes)) __builtin_trap();
  if (same.flag != report.day.flag) __builtin_trap();
}

// The year agrees with SaverPlan's own job run on `date` (`day` is its place in the year): the
// same choice, and the same writes when it writes.
inline void ExpectYearAgreesWithTheJob(const check::Report& report, const std::uint8_t* data,
                                       std::size_t size, std::size_t day) {
  MemorySystem system(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  SetUp(system, data);
  const platform::LocalDate date = check::DateOfKey(check::LeapYearKeys()[day]).value();
  check::RecordingSystem recording(system, "D:\\Tools\\SaverPlan.exe", date,
                                   MemorySystem::kSchedule, MemorySystem::kSchedule);
  app::TForm1 form(recording);
  form.FormActivate(&form);
  std::optional<check::Writes> job = recording.TakeWrites();
  const check::DayPlan& plan = report.year[day];
  if (job.has_value() != (plan.entry != check::EntryKind::None)) __builtin_trap();
  if (!job) return;
  job->scrnsave = system.rules.toUtf8(job->scrnsave);
  if (!(*job == plan.writes)) __builtin_trap();
}

}  // namespace fuzzing

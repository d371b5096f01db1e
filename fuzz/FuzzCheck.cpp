// libFuzzer target: SaverPlanCheck over any schedule. The first byte picks the code page (odd:
// 932) and the day; the rest is the file. Files whose names end in ".scr" exist. The check must
// not crash, its day must agree with the same day of its year, and every report must be made.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check/Check.h"
#include "check/Report.h"
#include "check/YearView.h"
#include "platform/Failure.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  MemorySystem system(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (data[0] & 1) system.rules.leadBytes = platform::CodePage932LeadBytes();
  const std::vector<std::string> keys = check::LeapYearKeys();
  const std::size_t day = (data[0] >> 1) % keys.size();
  const platform::LocalDate date = check::DateOfKey(keys[day]).value();
  check::CheckRequest request;
  request.scheduleFile = MemorySystem::kSchedule;
  request.date = date;
  request.year = true;
  request.policies = {{"ScreenSaveActive", "0"}};
  const check::Report report = check::CheckSchedule(system, request);
  if (report.year.size() != keys.size()) __builtin_trap();
  const check::DayPlan& same = report.year[day];
  if (same.entry != report.day.entry || !(same.writes == report.day.writes)) __builtin_trap();
  if (report.problems.empty() || report.problems.front().kind != "policy") __builtin_trap();
  (void)check::ReportText(report);
  (void)check::ReportJson(report);
  (void)check::YearTextOf(report);
  (void)check::YearPageOf(report);
  return 0;
}

// The System SaverPlanCheck runs SaverPlan's job against: everything that only reads goes to the
// real system, every write is recorded instead of made. So the check sees the very decisions a run
// would make, and changes nothing. A key opened for reading only, its values, and the two
// screen-saver settings the system reports are read from the real system; every other key and
// system parameter is recorded.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "analysis/Plan.h"
#include "platform/ForwardingSystem.h"
#include "utils/ScreenSaverSettings.h"

namespace analysis {

class RecordingSystem final : public platform::ForwardingSystem {
 public:
  // The job sees its executable at `modulePath` and today as `today`. `schedulePath` is where it
  // looks for its schedule (the folder of modulePath and "Schedule.txt"); reads of that name are
  // served from `scheduleFile`, which may be named otherwise.
  RecordingSystem(platform::System& real, std::string modulePath, platform::LocalDate today,
                  std::string schedulePath, std::string scheduleFile);

  // The schedule's bytes as the job read them, handed over; empty before it read them.
  std::string TakeScheduleText() { return std::move(scheduleText_); }

  // The four settings of the last complete SetScreenSaver, then forgets them; none when the job
  // wrote nothing.
  std::optional<Writes> TakeWrites();

  platform::LocalDate Today() override { return today_; }
  std::string ModulePath() override { return modulePath_; }
  // Remembered per name: within one check a file is tested once, however many days name it.
  platform::FileTestResult FileTest(const std::string& name) override;
  std::string ReadWholeFile(const std::string& path) override;
  long RegOpenKeyExA(platform::KeyHandle root, const char* subKey, std::uint32_t options,
                     std::uint32_t access, platform::KeyHandle* result) override;
  long RegSetValueExA(platform::KeyHandle key, const char* name, std::uint32_t type,
                      const unsigned char* data, std::uint32_t size) override;
  long RegCloseKey(platform::KeyHandle key) override;
  long RegQueryValueExA(platform::KeyHandle key, const char* name, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override;
  std::optional<platform::LocalTime> LastWriteTime(const std::string& path) override {
    return Inner().LastWriteTime(Redirect(path));
  }
  bool SystemParametersInfoA(std::uint32_t action, std::uint32_t uiParam, void* pvParam,
                             std::uint32_t winIni) override;

 private:
  const std::string& Redirect(const std::string& name) const {
    return name == schedulePath_ ? scheduleFile_ : name;
  }

  std::string modulePath_;
  platform::LocalDate today_;
  std::string schedulePath_;
  std::string scheduleFile_;
  std::string scheduleText_;
  std::map<std::string, platform::FileTestResult> tested_;
  std::set<platform::KeyHandle> readKeys_;  // keys opened on the real system, for reading only
  Writes writes_;
  std::set<utils::Setting> parametersSet_;  // the system parameters the job set since the last take
};

}  // namespace analysis

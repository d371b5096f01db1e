// SaverPlanCheck's command line: options begin with '/' or '-', in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/System.h"

namespace check {

struct Options {
  bool help = false;
  bool year = false;
  bool json = false;
  bool installTask = false;
  bool removeTask = false;
  bool taskXml = false;                     // /task-xml [PATH]
  std::string taskProgram;                  // its PATH; empty for the SaverPlan.exe beside it
  std::optional<platform::LocalDate> date;  // /date MMDD
  std::string html;                         // /html FILE
  std::string path;                         // the schedule, or a folder holding Schedule.txt
};

struct ParsedOptions {
  Options options;
  std::string error;  // why the command line is refused; empty when it is fine
};

// The arguments after the program's name.
ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

// The text of /?.
extern const char kUsage[];

}  // namespace check

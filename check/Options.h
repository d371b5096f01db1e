// SaverPlanCheck's command line: options begin with '/' or '-', in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/Texts.h"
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
  std::optional<Lang> lang;                 // /lang ja|en; none for the user's own
  std::string path;                         // the schedule, or a folder holding Schedule.txt
};

struct ParsedOptions {
  Options options;
  std::string error;  // why the command line is refused; empty when it is fine
};

// The arguments after the program's name. The error is in the current language.
ParsedOptions ParseOptions(const std::vector<std::string_view>& args);

// The language /lang names among `args`, even where another option is wrong, so that the error
// and the usage are told in it; none when no /lang names one.
std::optional<Lang> LanguageAsked(const std::vector<std::string_view>& args);

// The language of a user interface language id (GetUserDefaultUILanguage): Japanese for any
// Japanese (primary language 0x11), English for every other.
Lang LanguageOfUiLanguage(unsigned short langId);

}  // namespace check

#include "check/Options.h"

#include "analysis/Plan.h"
#include "app/Calendar.h"
#include "check/CheckTexts.h"
#include "platform/AnsiText.h"
#include "platform/OptionWord.h"

namespace check {

bool QuietAsked(const std::vector<std::string_view>& args) {
  for (const std::string_view arg : args)
    if (platform::OptionName(arg) == "quiet") return true;
  return false;
}

namespace {

// The modes asked for, apart from the options that go with them.
struct Asked {
  bool help = false, installTask = false, removeTask = false, taskXml = false, copySchedule = false;
};

bool IsOption(std::string_view arg) {
  return platform::OptionName(arg).has_value();
}

// One option, args[i], with the values it takes; empty, or why the command line is refused.
std::string ParseOne(const std::vector<std::string_view>& args, std::size_t& i, words::Lang lang,
                     platform::ToUtf8Fn toUtf8, Options& o, Asked& asked) {
  const std::string_view arg = args[i];
  // Only words IsOption took come here; value_or keeps GCC from seeing an unset optional.
  const std::string name = platform::OptionName(arg).value_or(std::string());
  const bool hasValue = i + 1 < args.size();
  if (name == "?" || name == "h" || name == "help") {
    asked.help = true;
  } else if (name == "year") {
    o.year = true;
  } else if (name == "json") {
    o.json = true;
  } else if (name == "install-task") {
    asked.installTask = true;
  } else if (name == "remove-task") {
    asked.removeTask = true;
  } else if (name == "all-users") {
    o.allUsers = true;
  } else if (name == "quiet") {
    o.quiet = true;
  } else if (name == "task-xml") {
    asked.taskXml = true;
    if (hasValue && !IsOption(args[i + 1])) o.taskProgram = args[++i];
  } else if (name == "copy-schedule") {
    asked.copySchedule = true;
    // FROM may be any path, even one that begins with '-'; only its absence is refused.
    if (!hasValue || args[i + 1].empty()) return Say(lang, CheckText::OptCopySchedule);
    o.copyFrom = args[++i];
  } else if (name == "date") {
    o.date = app::DateOfKey(hasValue ? args[++i] : std::string_view());
    if (!o.date) return Say(lang, CheckText::OptDate);
  } else if (name == "html") {
    if (!hasValue) return Say(lang, CheckText::OptHtml);
    o.html = args[++i];
  } else if (name == "lang") {
    o.lang = words::LanguageNamed(hasValue ? args[++i] : std::string_view());
    if (!o.lang) return Say(lang, CheckText::OptLang);
  } else {
    return Say(lang, CheckText::OptUnknown, {words::Arg::Ansi(arg, toUtf8)});
  }
  return {};
}

// The options of one command line, the first fault ending the parse.
std::string Parse(const std::vector<std::string_view>& args, words::Lang lang,
                  platform::ToUtf8Fn toUtf8, Options& o) {
  Asked asked;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!IsOption(args[i])) {
      if (!o.path.empty()) return Say(lang, CheckText::OptOneSchedule);
      o.path = args[i];
      continue;
    }
    const std::string error = ParseOne(args, i, lang, toUtf8, o, asked);
    if (!error.empty()) return error;
  }
  const int checkOptions = o.year + o.json + !o.html.empty() + o.date.has_value() + !o.path.empty();
  const int modes = asked.installTask + asked.removeTask + asked.taskXml + asked.copySchedule;
  // An installer passes its property's text after /copy-schedule: whatever that text holds, it
  // can add no second mode or option to what the installer asked for.
  if (asked.copySchedule && modes + checkOptions + o.allUsers > 1)
    return Say(lang, CheckText::OptCopyScheduleAlone);
  if (asked.taskXml && modes + checkOptions > 1) return Say(lang, CheckText::OptTaskXmlAlone);
  if ((asked.installTask || asked.removeTask) &&
      modes + checkOptions + (o.allUsers && asked.removeTask) > 1)
    return Say(lang, CheckText::OptTaskAlone);
  if (o.allUsers && !asked.installTask && !asked.taskXml) return Say(lang, CheckText::OptAllUsers);
  if (o.quiet && (modes == 0 || asked.taskXml)) return Say(lang, CheckText::OptQuiet);
  o.mode = asked.help           ? Mode::Help
           : asked.installTask  ? Mode::InstallTask
           : asked.removeTask   ? Mode::RemoveTask
           : asked.taskXml      ? Mode::TaskXml
           : asked.copySchedule ? Mode::CopySchedule
                                : Mode::Check;
  return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& args, platform::ToUtf8Fn toUtf8,
                           words::Lang lang) {
  ParsedOptions parsed;
  parsed.error = Parse(args, lang, toUtf8, parsed.options);
  if (!parsed.error.empty())
    for (const std::string_view arg : args)
      parsed.options.json = parsed.options.json || platform::OptionName(arg) == "json";
  return parsed;
}

}  // namespace check

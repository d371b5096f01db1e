#include "check/Options.h"

#include "check/Plan.h"
#include "platform/AnsiText.h"

namespace check {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  platform::AsciiLower(lower.data(), lower.size());
  return lower;
}

// "/lang", "-lang", "--lang" in any letter case: the option's name without its sign.
std::string OptionName(std::string_view arg) {
  return Lower(arg.substr(arg.size() > 1 && arg[1] == '-' ? 2 : 1));
}

std::optional<Lang> LanguageNamed(std::string_view value) {
  const std::string lower = Lower(value);
  if (lower == "ja") return Lang::Ja;
  if (lower == "en") return Lang::En;
  return std::nullopt;
}

}  // namespace

std::optional<Lang> LanguageAsked(const std::vector<std::string_view>& args) {
  std::optional<Lang> lang;
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (!args[i].empty() && (args[i][0] == '/' || args[i][0] == '-') &&
        OptionName(args[i]) == "lang")
      if (const std::optional<Lang> named = LanguageNamed(args[i + 1])) lang = named;
  return lang;
}

Lang LanguageOfUiLanguage(unsigned short langId) {
  // PRIMARYLANGID(langId) == LANG_JAPANESE.
  return (langId & 0x3FF) == 0x11 ? Lang::Ja : Lang::En;
}

Lang ChosenLanguage(const std::vector<std::string_view>& args, unsigned short uiLanguage) {
  return LanguageAsked(args).value_or(LanguageOfUiLanguage(uiLanguage));
}

namespace {

// The options of one command line, the first fault ending the parse.
std::string Parse(const std::vector<std::string_view>& args, platform::ToUtf8Fn toUtf8,
                  Options& o) {
  bool help = false, installTask = false, removeTask = false, taskXml = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg.empty() || (arg[0] != '/' && arg[0] != '-')) {
      if (!o.path.empty()) return Say(Text::OptOneSchedule);
      o.path = arg;
      continue;
    }
    const std::string name = OptionName(arg);
    const bool hasValue = i + 1 < args.size();
    if (name == "?" || name == "h" || name == "help") {
      help = true;
    } else if (name == "year") {
      o.year = true;
    } else if (name == "json") {
      o.json = true;
    } else if (name == "install-task") {
      installTask = true;
    } else if (name == "remove-task") {
      removeTask = true;
    } else if (name == "task-xml") {
      taskXml = true;
      if (hasValue && !args[i + 1].empty() && args[i + 1][0] != '/' && args[i + 1][0] != '-')
        o.taskProgram = args[++i];
    } else if (name == "date") {
      o.date = DateOfKey(hasValue ? args[++i] : std::string_view());
      if (!o.date) return Say(Text::OptDate);
    } else if (name == "html") {
      if (!hasValue) return Say(Text::OptHtml);
      o.html = args[++i];
    } else if (name == "lang") {
      o.lang = LanguageNamed(hasValue ? args[++i] : std::string_view());
      if (!o.lang) return Say(Text::OptLang);
    } else {
      return Say(Text::OptUnknown, {Arg::Ansi(arg, toUtf8)});
    }
  }
  const int checkOptions = o.year + o.json + !o.html.empty() + o.date.has_value() + !o.path.empty();
  if ((installTask || removeTask) && installTask + removeTask + checkOptions > 1)
    return Say(Text::OptTaskAlone);
  if (taskXml && installTask + removeTask + checkOptions > 0) return Say(Text::OptTaskXmlAlone);
  o.mode = help          ? Mode::Help
           : installTask ? Mode::InstallTask
           : removeTask  ? Mode::RemoveTask
           : taskXml     ? Mode::TaskXml
                         : Mode::Check;
  return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string_view>& args, platform::ToUtf8Fn toUtf8) {
  ParsedOptions parsed;
  parsed.error = Parse(args, toUtf8, parsed.options);
  if (!parsed.error.empty())
    for (const std::string_view arg : args)
      parsed.options.json =
          parsed.options.json ||
          (arg.size() > 1 && (arg[0] == '/' || arg[0] == '-') && OptionName(arg) == "json");
  return parsed;
}

}  // namespace check

#include "edit/InstallCommand.h"

#include <algorithm>

#include "platform/OptionWord.h"

namespace edit {

InstallCommand ParseInstallCommand(const std::vector<std::string_view>& args) {
  InstallCommand command;
  // The words of the command line in order of their names, FROM apart; an argument that is no
  // option counts as a word that matches no form.
  std::vector<std::string> words;
  bool fromTaken = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::optional<std::string> option = platform::OptionName(args[i]);
    if (!option || option->empty()) {
      words.emplace_back();
      continue;
    }
    words.push_back(*option);
    if (words.back() == "copy-schedule" && !fromTaken && i + 1 < args.size()) {
      command.from = args[++i];
      fromTaken = true;
    }
  }
  command.quiet = std::find(words.begin(), words.end(), "quiet") != words.end();
  std::sort(words.begin(), words.end());
  const struct {
    std::vector<std::string> words;  // in sorted order
    InstallAction action;
  } forms[] = {
      {{"install-task", "quiet"}, InstallAction::InstallTask},
      {{"all-users", "install-task", "quiet"}, InstallAction::InstallTaskAllUsers},
      {{"quiet", "remove-task"}, InstallAction::RemoveTask},
      {{"copy-schedule", "quiet"}, InstallAction::CopySchedule},
  };
  for (const auto& form : forms)
    if (words == form.words &&
        (form.action != InstallAction::CopySchedule || !command.from.empty()))
      command.action = form.action;
  return command;
}

}  // namespace edit

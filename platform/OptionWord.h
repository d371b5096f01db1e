// An option word of a command line, as SaverPlanCheck and SaverPlanEdit both take them: one rule
// for both, so that "/lang", "-LANG" and "--Lang" are one option in either program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The option `word` names: the word without its sign ('/', '-' or "--"), ASCII letters in lower
// case ("lang" for "/LANG", "-lang" or "--Lang"). None for a word that is no option: empty, or
// beginning with neither '/' nor '-'. A sign alone ("/", "-", "--") names the empty option, which
// no program knows. Only ASCII letters are folded: a word with bytes beyond ASCII never names one
// of the programs' options.
std::optional<std::string> OptionName(std::string_view word);

}  // namespace platform

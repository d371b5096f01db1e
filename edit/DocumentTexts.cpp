#include "edit/DocumentTexts.h"

#include <algorithm>

#include "analysis/Status.h"
#include "analysis/Texts.h"

namespace edit {

using analysis::Say;
using analysis::Text;

std::string Describe(const Failure& failure) {
  const std::string line = std::to_string(failure.line);
  switch (failure.refusal) {
    case Refusal::InvalidUtf8:
      return Say(Text::EditInvalidUtf8, {line});
    case Refusal::InvalidUtf16:
      return Say(Text::EditInvalidUtf16, {line});
    case Refusal::LineNotInCodePage:
      return Say(Text::EditLineNotInCodePage, {line, failure.text});
    case Refusal::EmptyPath:
      return Say(Text::EditEmptyPath);
    case Refusal::PathHasLineBreak:
      return Say(Text::EditPathHasLineBreak, {failure.text});
    case Refusal::PathHasZeroByte:
      return Say(Text::EditPathHasZeroByte, {failure.text});
    case Refusal::PathEndsInLeadByte:
      return Say(Text::EditPathEndsInLeadByte, {failure.text});
    case Refusal::NotADay:
      return Say(Text::EditNotADay, {failure.text});
    case Refusal::PathNotInCodePage:
      return Say(Text::EditPathNotInCodePage, {failure.text});
  }
  return {};
}

std::string Describe(const RemovedCopy& copy, const platform::TextRules& rules) {
  return Say(Text::EditRemovedCopy,
             {std::to_string(copy.line), rules.toUtf8(copy.key), rules.toUtf8(copy.text)});
}

std::string Describe(const platform::SaveFailure& failure, std::string_view path,
                     std::string_view reason) {
  switch (failure.problem) {
    case platform::SaveProblem::ChangedOnDisk:
      return Say(Text::EditSaveChangedOnDisk, {path});
    case platform::SaveProblem::CannotWrite:
      return Say(Text::EditSaveCannotWrite, {path, reason});
    case platform::SaveProblem::CannotReplace:
      return Say(Text::EditSaveCannotReplace, {path, reason});
  }
  return {};
}

std::string DescribeConversion(SourceForm form) {
  switch (form) {
    case SourceForm::Ansi:
      return {};
    case SourceForm::Utf8:
      return Say(Text::EditConvertedUtf8);
    case SourceForm::Utf8WithMark:
      return Say(Text::EditConvertedUtf8WithMark);
    case SourceForm::Utf16Le:
    case SourceForm::Utf16Be:
      return Say(Text::EditConvertedUtf16);
  }
  return {};
}

std::string DescribeProgramHead(ProgramHead verdict, std::string_view path) {
  switch (verdict) {
    case ProgramHead::Program:
      return {};
    case ProgramHead::Empty:
      return Say(Text::EditSaverEmpty, {path});
    case ProgramHead::NoProgram:
      return Say(Text::EditSaverNotAProgram, {path});
  }
  return {};
}

namespace {

// What a finding's line sets, by its key, as the window shows it: a day, the default entry's
// DefScr or DefEnabled, or nothing the window has a field for.
enum class Owner : unsigned char { Day, DefaultEntry, DefaultSwitch, None };

Owner OwnerOf(const analysis::Finding& finding, std::string& key) {
  const std::size_t equals = finding.text.find('=');
  if (finding.line == 0 || equals == std::string::npos) return Owner::None;
  key = finding.text.substr(0, equals);
  while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
  while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.erase(0, 1);
  const auto is = [&key](std::string_view name) {
    return key.size() == name.size() &&
           std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
             return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b;
           });
  };
  if (IsDayKey(key)) return Owner::Day;
  if (is("DEFSCR")) return Owner::DefaultEntry;
  if (is("DEFENABLED")) return Owner::DefaultSwitch;
  return Owner::None;
}

}  // namespace

std::string EditorFix(const analysis::Finding& finding) {
  // The fix of a finding by the field of the window that mends it: the day's or the default's
  // saver, its items as a whole, its wait, the default's switch; or what the window does itself
  // (Save converts), or that the window cannot mend it.
  enum class Mends : unsigned char { Saver, Items, Wait, Copy, Switch, Convert, Policy, Nothing };
  struct Mend {
    std::string_view kind;
    Mends by;
  };
  static constexpr Mend kMends[] = {
      {"file-not-found", Mends::Saver},
      {"file-is-folder", Mends::Saver},
      {"file-too-old", Mends::Saver},
      {"relative-path", Mends::Saver},
      {"curly-quotes", Mends::Saver},
      {"wildcard-file", Mends::Saver},
      {"empty-value", Mends::Items},
      {"too-few-items", Mends::Items},
      {"too-many-items", Mends::Items},
      {"not-a-number", Mends::Items},
      {"low-8-bits", Mends::Items},
      {"semicolon-in-value", Mends::Items},
      {"full-width", Mends::Items},
      {"unlikely-value", Mends::Wait},
      {"duplicate-key", Mends::Copy},
      {"defenabled-not-a-number", Mends::Switch},
      {"defenabled-missing", Mends::Switch},
      {"utf16", Mends::Convert},
      {"utf8", Mends::Convert},
      {"byte-order-mark", Mends::Convert},
      {"policy", Mends::Policy},
  };
  Mends by = Mends::Nothing;
  for (const Mend& mend : kMends)
    if (finding.kind == mend.kind) by = mend.by;
  if (by == Mends::Switch) return Say(Text::EditFixDefEnabled);
  if (by == Mends::Convert) return Say(Text::EditFixSaveConverts);
  if (by == Mends::Policy) return Say(Text::EditFixPolicy);
  std::string key;
  const Owner owner = by == Mends::Nothing ? Owner::None : OwnerOf(finding, key);
  if (owner == Owner::DefaultSwitch) return Say(Text::EditFixDefEnabled);
  if (owner == Owner::Day) {
    switch (by) {
      case Mends::Saver:
        return Say(Text::EditFixChooseSaver);
      case Mends::Wait:
        return Say(Text::EditFixWait);
      case Mends::Copy:
        return Say(Text::EditFixDuplicateKey);
      default:
        return Say(Text::EditFixEntryItems);
    }
  }
  if (owner == Owner::DefaultEntry) {
    switch (by) {
      case Mends::Saver:
        return Say(Text::EditFixDefaultSaver);
      case Mends::Wait:
        return Say(Text::EditFixDefaultWait);
      default:
        return Say(Text::EditFixDefaultItems);
    }
  }
  return Say(Text::EditFixCannotMend);
}

std::string EditorFinding(const analysis::Finding& finding) {
  const std::string said = Say(Text::EditFindingNoLine, {finding.message, EditorFix(finding)});
  // Named by what the window shows, a day or the default entry; by its line only where the
  // window shows nothing of it.
  std::string key;
  switch (OwnerOf(finding, key)) {
    case Owner::Day:
      return Say(Text::EditFindingDay, {analysis::DayInWords(key), said});
    case Owner::DefaultEntry:
    case Owner::DefaultSwitch:
      return Say(Text::EditFindingDefault, {said});
    case Owner::None:
      break;
  }
  return finding.line ? Say(Text::EditFinding, {finding.line, said}) : said;
}

}  // namespace edit

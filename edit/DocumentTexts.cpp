#include "edit/DocumentTexts.h"

#include <algorithm>

#include "edit/EditTexts.h"
#include "words/Check.h"
#include "words/Dates.h"
#include "words/Findings.h"
#include "words/Status.h"
#include "words/Texts.h"

namespace edit {

std::string Describe(words::Lang lang, const Failure& failure) {
  const std::string line = std::to_string(failure.line);
  switch (failure.refusal) {
    case Refusal::InvalidUtf8:
      return words::Say(lang, EditText::EditInvalidUtf8, {line});
    case Refusal::InvalidUtf16:
      return words::Say(lang, EditText::EditInvalidUtf16, {line});
    case Refusal::LineNotInCodePage:
      return words::Say(lang, EditText::EditLineNotInCodePage, {line, failure.text});
    case Refusal::EmptyPath:
      return words::Say(lang, EditText::EditEmptyPath);
    case Refusal::PathHasLineBreak:
      return words::Say(lang, EditText::EditPathHasLineBreak, {failure.text});
    case Refusal::PathHasZeroByte:
      return words::Say(lang, EditText::EditPathHasZeroByte, {failure.text});
    case Refusal::PathEndsInLeadByte:
      return words::Say(lang, EditText::EditPathEndsInLeadByte, {failure.text});
    case Refusal::NotADay:
      return words::Say(lang, EditText::EditNotADay, {failure.text});
    case Refusal::PathNotInCodePage:
      return words::Say(lang, EditText::EditPathNotInCodePage, {failure.text});
  }
  return {};
}

std::string Describe(words::Lang lang, const RemovedCopy& copy, const platform::TextRules& rules) {
  return words::Say(lang, EditText::EditRemovedCopy,
                    {std::to_string(copy.line), rules.toUtf8(copy.key), rules.toUtf8(copy.text)});
}

std::string Describe(words::Lang lang, const platform::SaveFailure& failure, std::string_view path,
                     std::string_view reason) {
  switch (failure.problem) {
    case platform::SaveProblem::ChangedOnDisk:
      return words::Say(lang, EditText::EditSaveChangedOnDisk, {path});
    case platform::SaveProblem::CannotWrite:
      return words::Say(lang, EditText::EditSaveCannotWrite, {path, reason});
    case platform::SaveProblem::CannotReplace:
      return words::Say(lang, EditText::EditSaveCannotReplace, {path, reason});
  }
  return {};
}

std::string DescribeConversion(words::Lang lang, SourceForm form) {
  switch (form) {
    case SourceForm::Ansi:
      return {};
    case SourceForm::Utf8:
      return words::Say(lang, EditText::EditConvertedUtf8);
    case SourceForm::Utf8WithMark:
      return words::Say(lang, EditText::EditConvertedUtf8WithMark);
    case SourceForm::Utf16Le:
    case SourceForm::Utf16Be:
      return words::Say(lang, EditText::EditConvertedUtf16);
  }
  return {};
}

std::string DescribeProgramHead(words::Lang lang, ProgramHead verdict, std::string_view path) {
  switch (verdict) {
    case ProgramHead::Program:
      return {};
    case ProgramHead::Empty:
      return words::Say(lang, EditText::EditSaverEmpty, {path});
    case ProgramHead::NoProgram:
      return words::Say(lang, EditText::EditSaverNotAProgram, {path});
  }
  return {};
}

namespace {

// What a finding's line sets, by its key, as the window shows it: a day, the default entry's
// DefScr or DefEnabled, or nothing the window has a field for.
enum class Owner : unsigned char { Day, DefaultEntry, DefaultSwitch, None };

Owner OwnerOf(const analysis::Finding& finding, std::string& key) {
  if (!finding.key.empty()) {
    key = finding.key;
    return Owner::Day;
  }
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

// What in the window mends a finding of `kind`: the day's or the default's saver, its items as a
// whole, its wait, the default's switch; or what the window does itself (Save converts); or
// nothing, where the window cannot mend it.
enum class Mends : unsigned char { Saver, Items, Wait, Copy, Switch, Convert, Policy, Nothing };

Mends MendsOf(analysis::ProblemKind kind) {
  using analysis::ProblemKind;
  switch (kind) {
    case ProblemKind::FileNotFound:
    case ProblemKind::FileIsFolder:
    case ProblemKind::FileTooOld:
    case ProblemKind::WildcardFile:
    case ProblemKind::CurlyQuotes:
    case ProblemKind::RelativePath:
      return Mends::Saver;
    case ProblemKind::EmptyValue:
    case ProblemKind::TooFewItems:
    case ProblemKind::TooManyItems:
    case ProblemKind::NotANumber:
    case ProblemKind::Low8Bits:
    case ProblemKind::SemicolonInValue:
    case ProblemKind::FullWidth:
      return Mends::Items;
    case ProblemKind::UnlikelyValue:
      return Mends::Wait;
    case ProblemKind::DuplicateKey:
      return Mends::Copy;
    case ProblemKind::DefEnabledNotANumber:
    case ProblemKind::DefEnabledMissing:
      return Mends::Switch;
    // The editor opens these files converted and saves them as ANSI text.
    case ProblemKind::Utf16:
    case ProblemKind::ByteOrderMark:
    case ProblemKind::Utf8:
      return Mends::Convert;
    case ProblemKind::Policy:
      return Mends::Policy;
    // Lines the window does not write: it edits only the entries SaverPlan reads.
    case ProblemKind::BeforeFirstHeader:
    case ProblemKind::NotAHeader:
    case ProblemKind::NoEquals:
    case ProblemKind::UnknownSection:
    case ProblemKind::DuplicateSection:
    case ProblemKind::UnknownOptionKey:
    case ProblemKind::NoSuchDay:
    case ProblemKind::NotADateKey:
    case ProblemKind::ZeroByte:
      return Mends::Nothing;
  }
  return Mends::Nothing;
}

}  // namespace

std::string EditorFix(words::Lang lang, const analysis::Finding& finding) {
  const Mends by = MendsOf(finding.kind);
  if (by == Mends::Switch) return words::Say(lang, EditText::EditFixDefEnabled);
  if (by == Mends::Convert) return words::Say(lang, EditText::EditFixSaveConverts);
  if (by == Mends::Policy) return words::Say(lang, EditText::EditFixPolicy);
  std::string key;
  const Owner owner = by == Mends::Nothing ? Owner::None : OwnerOf(finding, key);
  if (owner == Owner::DefaultSwitch) return words::Say(lang, EditText::EditFixDefEnabled);
  if (owner == Owner::Day) {
    switch (by) {
      case Mends::Saver:
        return words::Say(lang, EditText::EditFixChooseSaver);
      case Mends::Wait:
        return words::Say(lang, EditText::EditFixWait);
      case Mends::Copy:
        return words::Say(lang, EditText::EditFixDuplicateKey);
      default:
        return words::Say(lang, EditText::EditFixEntryItems);
    }
  }
  if (owner == Owner::DefaultEntry) {
    switch (by) {
      case Mends::Saver:
        return words::Say(lang, EditText::EditFixDefaultSaver);
      case Mends::Wait:
        return words::Say(lang, EditText::EditFixDefaultWait);
      default:
        return words::Say(lang, EditText::EditFixDefaultItems);
    }
  }
  return words::Say(lang, EditText::EditFixCannotMend);
}

std::string EditorFinding(words::Lang lang, const analysis::Finding& finding) {
  const std::string said =
      words::Say(lang, EditText::EditFindingNoLine,
                 {words::FindingMessage(lang, finding), EditorFix(lang, finding)});
  // Named by what the window shows, a day or the default entry; by its line only where the
  // window shows nothing of it.
  std::string key;
  switch (OwnerOf(finding, key)) {
    case Owner::Day:
      return words::Say(lang, EditText::EditFindingDay, {words::DayInWords(lang, key), said});
    case Owner::DefaultEntry:
    case Owner::DefaultSwitch:
      return words::Say(lang, EditText::EditFindingDefault, {said});
    case Owner::None:
      break;
  }
  return finding.line
             ? words::Say(lang, EditText::EditFinding, {std::to_string(finding.line), said})
             : said;
}

std::string TaskLine(words::Lang lang, const analysis::TaskStatus& task,
                     const analysis::TaskHistory& history) {
  std::string line = task.read && !task.registered ? words::Say(lang, EditText::EditTaskMissing)
                                                   : words::TaskStatusLine(lang, task);
  if (task.registered && history.nextRun)
    line +=
        "  " + words::Say(lang, words::Text::NextRun, {words::TimeText(lang, *history.nextRun)});
  return line;
}

std::string FirstStartNotice(words::Lang lang, const analysis::FirstStart& start) {
  std::string notice;
  for (const std::string& sentence : words::FirstStartAdvice(lang, start))
    notice += (notice.empty() ? "" : "\n\n") + sentence;
  return notice;
}

}  // namespace edit

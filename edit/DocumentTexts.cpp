#include "edit/DocumentTexts.h"

#include "analysis/TaskTime.h"
#include "edit/EditTexts.h"
#include "words/Check.h"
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

std::string EditorFix(words::Lang lang, analysis::ProblemKind kind) {
  using analysis::ProblemKind;
  switch (kind) {
    case ProblemKind::FileNotFound:
    case ProblemKind::FileIsFolder:
    case ProblemKind::FileTooOld:
    case ProblemKind::WildcardFile:
    case ProblemKind::CurlyQuotes:
    case ProblemKind::RelativePath:
      return words::Say(lang, EditText::EditFixChooseSaver);
    case ProblemKind::EmptyValue:
    case ProblemKind::TooFewItems:
    case ProblemKind::TooManyItems:
    case ProblemKind::NotANumber:
    case ProblemKind::Low8Bits:
    case ProblemKind::UnlikelyValue:
      return words::Say(lang, EditText::EditFixEntryItems);
    case ProblemKind::DefEnabledNotANumber:
    case ProblemKind::DefEnabledMissing:
      return words::Say(lang, EditText::EditFixDefEnabled);
    case ProblemKind::DuplicateKey:
      return words::Say(lang, EditText::EditFixDuplicateKey);
    // The editor opens these files converted and saves them as ANSI text.
    case ProblemKind::Utf16:
    case ProblemKind::ByteOrderMark:
    case ProblemKind::Utf8:
      return words::Say(lang, EditText::EditFixSaveAsAnsi);
    case ProblemKind::Policy:
      return words::Say(lang, EditText::EditFixPolicy);
    // Lines the window does not write: it edits only the entries SaverPlan reads.
    case ProblemKind::BeforeFirstHeader:
    case ProblemKind::NotAHeader:
    case ProblemKind::NoEquals:
    case ProblemKind::UnknownSection:
    case ProblemKind::DuplicateSection:
    case ProblemKind::UnknownOptionKey:
    case ProblemKind::SemicolonInValue:
    case ProblemKind::NoSuchDay:
    case ProblemKind::NotADateKey:
    case ProblemKind::ZeroByte:
    case ProblemKind::FullWidth:
      return words::Say(lang, EditText::EditFixTextEditor);
  }
  return {};
}

std::string TaskLine(words::Lang lang, const analysis::TaskStatus& task,
                     const analysis::TaskHistory& history) {
  std::string line = task.read && !task.registered ? words::Say(lang, EditText::EditTaskMissing)
                                                   : words::TaskStatusLine(lang, task);
  if (task.registered && history.nextRun)
    line += "  " + words::Say(lang, words::Text::NextRun, {analysis::TimeText(*history.nextRun)});
  return line;
}

std::string FirstStartNotice(words::Lang lang, const analysis::FirstStart& start) {
  std::string notice;
  for (const std::string& sentence : words::FirstStartAdvice(lang, start))
    notice += (notice.empty() ? "" : "\n\n") + sentence;
  return notice;
}

}  // namespace edit

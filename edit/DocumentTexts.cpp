#include "edit/DocumentTexts.h"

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

std::string EditorFix(const analysis::Finding& finding) {
  struct Mend {
    std::string_view kind;
    Text fix;
  };
  static constexpr Mend kMends[] = {
      {"file-not-found", Text::EditFixChooseSaver},
      {"file-is-folder", Text::EditFixChooseSaver},
      {"relative-path", Text::EditFixChooseSaver},
      {"curly-quotes", Text::EditFixChooseSaver},
      {"empty-value", Text::EditFixEntryItems},
      {"too-few-items", Text::EditFixEntryItems},
      {"too-many-items", Text::EditFixEntryItems},
      {"not-a-number", Text::EditFixEntryItems},
      {"defenabled-not-a-number", Text::EditFixDefEnabled},
      {"defenabled-missing", Text::EditFixDefEnabled},
      {"duplicate-key", Text::EditFixDuplicateKey},
  };
  for (const Mend& mend : kMends)
    if (finding.kind == mend.kind) return Say(mend.fix);
  return finding.fix;
}

}  // namespace edit

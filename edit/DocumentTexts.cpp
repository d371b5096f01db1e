#include "edit/DocumentTexts.h"

#include "edit/EditTexts.h"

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

std::string EditorFix(words::Lang lang, const analysis::Finding& finding) {
  struct Mend {
    std::string_view kind;
    EditText fix;
  };
  static constexpr Mend kMends[] = {
      {"file-not-found", EditText::EditFixChooseSaver},
      {"file-is-folder", EditText::EditFixChooseSaver},
      {"relative-path", EditText::EditFixChooseSaver},
      {"curly-quotes", EditText::EditFixChooseSaver},
      {"empty-value", EditText::EditFixEntryItems},
      {"too-few-items", EditText::EditFixEntryItems},
      {"too-many-items", EditText::EditFixEntryItems},
      {"not-a-number", EditText::EditFixEntryItems},
      {"defenabled-not-a-number", EditText::EditFixDefEnabled},
      {"defenabled-missing", EditText::EditFixDefEnabled},
      {"duplicate-key", EditText::EditFixDuplicateKey},
  };
  for (const Mend& mend : kMends)
    if (finding.kind == mend.kind) return words::Say(lang, mend.fix);
  return finding.fix;
}

}  // namespace edit

// Writing an entry's value so that SaverPlan reads back exactly what was set: the reader's
// comma-list split (app/CommaList.h) and number rules (app/Numbers.h) taken in reverse.
#pragma once

#include <optional>
#include <string>

#include "app/ScreenSaverEntry.h"
#include "edit/EditFailure.h"
#include "platform/AnsiText.h"

namespace edit {

// The value, or why it cannot be written.
struct EntryText {
  std::string value;
  std::optional<Failure> failure;
};

// "file,timeout,active,secure": the file (ANSI bytes) in quotes when the split would cut it at a
// blank or a comma or take a quote for one of its own, with its quotes doubled; the numbers in
// decimal. Refuses an empty file name, one with CR, LF or a zero byte, and one that ends in a lead
// byte (the split would take the byte behind it as the character's second byte).
EntryText WriteEntryValue(const platform::TextRules& rules, const app::ScreenSaverEntry& entry);

}  // namespace edit

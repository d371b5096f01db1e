// What the checker and the editor ask of the system beyond the job's own calls: its error texts,
// the clock, and whether this is Wine. Apart from System_win so that SaverPlan.exe, which needs
// none of them, links none (on i686 an object file's functions are kept whole).
#pragma once

#include <string>

#include "platform/System.h"

namespace platform {

// The system's text for an error or HRESULT `code` (FormatMessageW), from the system or from
// `module` when given, as one line: its line breaks made blanks, no blanks at the end. Empty when
// there is none.
std::string SystemMessage(unsigned long code, void* module = nullptr);

// The local date and time now.
LocalTime LocalNow();

// Whether this runs under Wine (whose ntdll exports wine_get_version; Windows' does not).
bool UnderWine();

}  // namespace platform

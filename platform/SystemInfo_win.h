// What the checker and the editor ask of the system beyond the job's own calls: its error texts,
// the clock, and whether this is Wine. Apart from System_win so that SaverPlan.exe, which needs
// none of them, links none (on i686 an object file's functions are kept whole).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/System.h"

namespace platform {

// The system's text for an error or HRESULT `code` (FormatMessageW), from the system or from
// `module` when given, as one line: its line breaks made blanks, no blanks at the end. Empty when
// there is none. A text with places for inserts ("Bad EXE format for %1.") has each filled with
// `insert` (UTF-8; a file's path, say), never left as "%1".
std::string SystemMessage(unsigned long code, void* module = nullptr,
                          const std::string& insert = {});

// The system's text for `code` to end a sentence of the catalogue's: without its full stop, and
// `noText` when the system has none ("error N" when that is empty too; a caller in another
// language gives its own words). Inserts are filled with `insert`.
std::string SystemReason(unsigned long code, const std::string& insert = {},
                         std::string_view noText = {});

// A path made full (GetFullPathNameW/A); as given when it cannot be.
std::wstring FullPathWide(const std::wstring& path);
std::string FullPathAnsi(const std::string& path);

// The folder of the running program, with its final backslash, and a file in it ("SaverPlan.exe"
// beside SaverPlanCheck.exe or SaverPlanEdit.exe), whole and in UTF-16.
std::wstring ModuleFolderWide();
std::wstring BesideModule(const std::wstring& name);

// UTF-8 to the ANSI code page, refusing a character the code page lacks rather than writing a
// look-alike or '?'.
std::optional<std::string> Utf8ToAnsiExact(std::string_view utf8);

// The short (8.3) form of a path, in UTF-8 both ways; none when the volume keeps none.
std::optional<std::string> ShortPathUtf8(std::string_view utf8Path);

// The local date and time now.
LocalTime LocalNow();

// Whether this runs under Wine (whose ntdll exports wine_get_version; Windows' does not).
bool UnderWine();

}  // namespace platform

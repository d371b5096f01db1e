// A program of the zip started where it should not run from: inside the zip as Explorer shows
// it, or from an archiver's temporary copy (both under the user's temporary folder, and gone
// or emptied later), or with the mark of the web that Windows puts on files downloaded and
// extracted without unblocking. Pure decisions over paths and texts; FirstStart_win reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

enum class StartPlace : unsigned char {
  Extracted,     // anywhere else: as meant, as far as can be told
  InsideZip,     // Explorer's view of a zip: TEMP\Temp1_NAME.zip\...
  ArchiverCopy,  // an archiver's temporary copy: TEMP\7zO..., TEMP\Rar$EX... (WinRAR, also $DI)
};

// Where a program in `programFolder` runs from, against the user's temporary folder `temp`: both
// full paths in UTF-8 in their long form, with or without a '\' at the end; letters compared
// without regard to ASCII case. Only the folders Explorer and the archivers make directly in the
// temporary folder count: other folders there are a user's or a tool's choice, and are left
// alone. An empty `temp` (not known) gives Extracted.
StartPlace StartPlaceOf(std::string_view programFolder, std::string_view temp);

// The zone of a file's Zone.Identifier stream, "[ZoneTransfer]" with "ZoneId=3": none when the
// text holds no number there.
std::optional<int> ZoneIdOf(std::string_view zoneIdentifier);

// Whether a zone is the mark of the web: 3 (Internet) or 4 (Restricted sites), which makes
// SmartScreen and the "Open File - Security Warning" question ask at each start.
bool IsMarkOfTheWeb(std::optional<int> zoneId);

// What a first start saw: where the program runs from (the folder, UTF-8, for the advice), and
// whether a program of the zip carries the mark of the web.
struct FirstStart {
  StartPlace place = StartPlace::Extracted;
  std::string folder;
  bool markOfTheWeb = false;
};

// The stable name of a place for /json: "extracted", "inside-zip", "archiver-copy".
const char* StartPlaceName(StartPlace place);

}  // namespace analysis

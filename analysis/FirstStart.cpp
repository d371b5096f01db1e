#include "analysis/FirstStart.h"

#include "platform/AnsiText.h"
#include "platform/IniFile.h"

namespace analysis {

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  platform::AsciiUpper(upper.data(), upper.size());
  return upper;
}

std::string_view WithoutEndSlash(std::string_view path) {
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return path;
}

// Explorer's folder for a zip it shows: "Temp" and a number, '_', the zip's name.
bool IsZipView(std::string_view upperName) {
  if (!upperName.starts_with("TEMP")) return false;
  std::size_t i = 4;
  while (i < upperName.size() && upperName[i] >= '0' && upperName[i] <= '9') ++i;
  return i > 4 && i < upperName.size() && upperName[i] == '_' && upperName.ends_with(".ZIP");
}

}  // namespace

StartPlace StartPlaceOf(std::string_view programFolder, std::string_view temp) {
  const std::string folder = Upper(WithoutEndSlash(programFolder));
  const std::string base = Upper(WithoutEndSlash(temp));
  if (base.empty() || folder.size() <= base.size() || !folder.starts_with(base) ||
      folder[base.size()] != '\\')
    return StartPlace::Extracted;
  // The first folder under the temporary one names who put the program there.
  const std::string_view below = std::string_view(folder).substr(base.size() + 1);
  const std::string_view first = below.substr(0, below.find('\\'));
  if (IsZipView(first)) return StartPlace::InsideZip;
  if (first.starts_with("7ZO") || first.starts_with("RAR$EX") || first.starts_with("RAR$DI"))
    return StartPlace::ArchiverCopy;
  return StartPlace::Extracted;
}

std::optional<int> ZoneIdOf(std::string_view zoneIdentifier) {
  // The stream is a small INI text; the reader reads it as SaverPlan reads a schedule.
  const platform::MemIniFile ini{std::string(zoneIdentifier), platform::TextRules{}};
  const std::optional<platform::MemIniFile::Found> found = ini.Find("ZoneTransfer", "ZoneId");
  if (!found || found->value.empty() || found->value.size() > 9) return std::nullopt;
  int zone = 0;
  for (const char c : found->value) {
    if (c < '0' || c > '9') return std::nullopt;
    zone = zone * 10 + (c - '0');
  }
  return zone;
}

bool IsMarkOfTheWeb(std::optional<int> zoneId) {
  return zoneId && (*zoneId == 3 || *zoneId == 4);
}

const char* StartPlaceName(StartPlace place) {
  switch (place) {
    case StartPlace::InsideZip:
      return "inside-zip";
    case StartPlace::ArchiverCopy:
      return "archiver-copy";
    case StartPlace::Extracted:
      break;
  }
  return "extracted";
}

}  // namespace analysis

#include "edit/SaverList_win.h"

#include <windows.h>

#include "edit/AnsiPath.h"
#include "platform/Owners_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"

namespace edit {

std::wstring FileTitle(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
    name.resize(dot);
  return name;
}

namespace {

// A screen saver's name as Windows' Screen Saver Settings dialog gives it: the description in
// its string resource 1 (IDS_DESCRIPTION), or else its file name without the extension (a saver
// with no such string, or a file that is no program). The file is mapped for its resources only,
// so none of its code runs; with both flags, as for any resource module, the loader also finds a
// system saver's strings in its language file (.mui).
std::optional<std::wstring> SaverDescription(const std::wstring& path) {
  std::optional<std::wstring> name;
  if (const platform::UniqueModule module(LoadLibraryExW(
          path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
      module.Valid()) {
    // With no buffer, the string in the module itself: a description of any length, whole.
    const wchar_t* description = nullptr;
    const int length = LoadStringW(module.Get(), 1, reinterpret_cast<wchar_t*>(&description), 0);
    if (length > 0 && description) name.emplace(description, static_cast<std::size_t>(length));
  }
  return name;
}

}  // namespace

std::optional<std::size_t> SaverList::Find(const std::string& ansi) const {
  const std::string key = KeyOf(ansi);
  for (std::size_t i = 0; i < savers_.size(); ++i)
    if (savers_[i].key == key) return i;
  return std::nullopt;
}

std::size_t SaverList::Add(const std::string& ansi, bool* added) {
  if (added) *added = false;
  if (const std::optional<std::size_t> listed = Find(ansi)) return *listed;
  if (added) *added = true;
  // A bare file name has no folder to read its description from: it is named by its file.
  const std::wstring path = platform::AnsiToWide(ansi);
  Saver saver{{}, {}, path, ansi, KeyOf(ansi), std::nullopt, false};
  if (path.find_last_of(L"\\/") != std::wstring::npos) saver.description = SaverDescription(path);
  savers_.push_back(std::move(saver));
  Relabel();
  return savers_.size() - 1;
}

std::size_t SaverList::AddFolder(const std::wstring& folder, bool systemFolder) {
  WIN32_FIND_DATAW found;
  const platform::UniqueFind search(FindFirstFileW((folder + L"*.scr").c_str(), &found));
  if (!search.Valid()) return 0;
  std::size_t count = 0;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    const std::wstring path = folder + found.cFileName;
    const AnsiPath ansi =
        AnsiPathFor(platform::WideToUtf8(path), platform::Utf8ToAnsiExact, platform::ShortPathUtf8);
    if (ansi.failure) continue;
    bool added = false;
    const std::size_t index = Add(ansi.path, &added);
    if (added && systemFolder) {
      // By its name alone, from the long path: the schedule's may be the short one.
      Saver& saver = savers_[index];
      saver.description = SaverDescription(path);
      saver.systemFolder = true;
      saver.path = path;
      Relabel();
    }
    if (added) ++count;
  } while (FindNextFileW(search.Get(), &found));
  return count;
}

std::vector<OfferedSaver> SaverList::Offered() const {
  std::vector<OfferedSaver> offered;
  for (const Saver& saver : savers_) {
    OfferedSaver one;
    one.path = platform::WideToUtf8(saver.path);
    if (saver.description) one.description = platform::WideToUtf8(*saver.description);
    one.systemFolder = saver.systemFolder;
    const std::string written = platform::AnsiToUtf8(saver.ansi);
    if (written != one.path) one.written = written;
    offered.push_back(std::move(one));
  }
  return offered;
}

// Every saver named again: a saver added may share a description with one listed before.
void SaverList::Relabel() {
  const std::vector<SaverLabel> labels = NameSavers(Offered());
  for (std::size_t i = 0; i < savers_.size() && i < labels.size(); ++i) {
    savers_[i].shown = platform::Utf8ToWide(labels[i].shown);
    savers_[i].tooltip = platform::Utf8ToWide(labels[i].tooltip);
  }
}

}  // namespace edit

// The screen savers SaverPlanEdit's lists offer: those of the system folder, those beside the
// editor, and every one the schedule names, each by the name Windows' Screen Saver Settings dialog
// gives it. The order kept here is the lists' order, so an item's index is its saver's.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/SaverNames.h"

namespace edit {

// A saver as the lists show it (NameSavers: never two alike), its full path for a tooltip, its
// description as Windows gives it, and its path as the schedule writes it (ANSI).
struct Saver {
  std::wstring shown;
  std::wstring tooltip;
  std::wstring path;  // its long path
  std::string ansi;
  std::string key;  // `ansi` as files are compared (SetKey)
  std::optional<std::wstring> description;
  bool systemFolder = false;
};

// A file's name without its folder and extension.
std::wstring FileTitle(const std::wstring& path);

class SaverList {
 public:
  // The name of a file as the editor compares files (EditorModel::FileKey): two savers with one key
  // are one file. Set before any saver is added.
  using KeyFn = std::function<std::string(std::string_view ansi)>;
  void SetKey(KeyFn key) { key_ = std::move(key); }
  // The saver written `ansi` in the schedule: its index, added when it is not listed yet. `added`
  // says whether it was.
  std::size_t Add(const std::string& ansi, bool* added = nullptr);
  // The index of the saver written `ansi`, none when it is not listed.
  std::optional<std::size_t> Find(const std::string& ansi) const;
  // The .scr files of `folder` (with its final backslash), in the system folder's case by their
  // names alone; returns how many were added.
  std::size_t AddFolder(const std::wstring& folder, bool systemFolder);

  const Saver& At(std::size_t index) const { return savers_[index]; }
  std::size_t Size() const { return savers_.size(); }
  // The savers as the editor's model is offered them.
  std::vector<OfferedSaver> Offered() const;

 private:
  void Relabel();
  std::string KeyOf(const std::string& ansi) const { return key_ ? key_(ansi) : ansi; }
  KeyFn key_;
  std::vector<Saver> savers_;
};

}  // namespace edit

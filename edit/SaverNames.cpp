#include "edit/SaverNames.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string_view>

namespace edit {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"

// The path as compared: ASCII letters lower-cased, '/' as '\'.
std::string Folded(std::string_view path) {
  std::string folded(path);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == '/') c = '\\';
  }
  return folded;
}

struct Parts {
  std::string name;                  // the description, or else the file's title
  bool described = false;            // the name is a description
  std::string file;                  // the file's name with its extension
  std::vector<std::string> folders;  // the folders from the root, the drive first
  std::string key;                   // the folded path
};

Parts PartsOf(const OfferedSaver& saver) {
  Parts parts;
  std::string_view path = saver.path;
  const std::size_t slash = path.find_last_of("\\/");
  parts.file = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (std::string_view rest = slash == std::string_view::npos ? "" : path.substr(0, slash);
       !rest.empty();) {
    const std::size_t next = rest.find_first_of("\\/");
    if (next != 0) parts.folders.emplace_back(rest.substr(0, next));
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next + 1);
  }
  parts.described = saver.description && !saver.description->empty();
  if (parts.described) {
    parts.name = *saver.description;
  } else {
    const std::size_t dot = parts.file.rfind('.');
    parts.name = dot == std::string::npos || dot == 0 ? parts.file : parts.file.substr(0, dot);
  }
  parts.key = Folded(saver.path);
  return parts;
}

// The last `count` folders of `parts`, folded, for comparing.
std::string FolderTail(const Parts& parts, std::size_t count) {
  std::string tail;
  for (std::size_t i = parts.folders.size() - count; i < parts.folders.size(); ++i)
    tail += Folded(parts.folders[i]) + '\\';
  return tail;
}

// The fewest last folders that tell `self` from every other of `others` (all of them at most).
std::size_t FoldersNeeded(const Parts& self, const std::vector<const Parts*>& others) {
  std::size_t count = 1;
  for (; count < self.folders.size(); ++count) {
    const std::string tail = FolderTail(self, count);
    const bool shared = std::any_of(others.begin(), others.end(), [&](const Parts* other) {
      return other->key != self.key && other->folders.size() >= count &&
             FolderTail(*other, count) == tail;
    });
    if (!shared) break;
  }
  return std::min(count, self.folders.size());
}

std::string WithFolders(const Parts& parts, std::size_t count) {
  std::string shown = count < parts.folders.size() ? std::string(kEllipsis) + '\\' : "";
  for (std::size_t i = parts.folders.size() - count; i < parts.folders.size(); ++i)
    shown += parts.folders[i] + '\\';
  shown += parts.file;
  if (parts.described) shown += " (" + parts.name + ")";
  return shown;
}

}  // namespace

bool SamePath(std::string_view a, std::string_view b) {
  return Folded(a) == Folded(b);
}

std::vector<SaverLabel> NameSavers(const std::vector<OfferedSaver>& savers) {
  std::vector<Parts> parts;
  parts.reserve(savers.size());
  for (const OfferedSaver& saver : savers) parts.push_back(PartsOf(saver));
  // Each file once, by its folded path: the same file offered twice is one saver.
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < parts.size(); ++i) first.try_emplace(parts[i].key, i);
  std::map<std::string, std::vector<const Parts*>> byName;
  std::map<std::string, std::size_t> systemByName;
  for (const auto& [key, i] : first) {
    byName[parts[i].name].push_back(&parts[i]);
    if (savers[i].systemFolder) ++systemByName[parts[i].name];
  }
  std::vector<SaverLabel> labels;
  labels.reserve(savers.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (const std::size_t same = first[parts[i].key]; same < i) {
      labels.push_back({labels[same].shown, savers[i].path});
      continue;
    }
    const Parts& self = parts[i];
    const std::vector<const Parts*>& named = byName[self.name];
    SaverLabel label{self.name, savers[i].path};
    const bool plain =
        named.size() == 1 || (savers[first[self.key]].systemFolder && systemByName[self.name] == 1);
    if (!plain) {
      std::vector<const Parts*> sameFile;
      for (const Parts* other : named)
        if (Folded(other->file) == Folded(self.file)) sameFile.push_back(other);
      if (sameFile.size() == 1)
        label.shown = self.name + " (" + self.file + ")";
      else
        label.shown = WithFolders(self, FoldersNeeded(self, sameFile));
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

}  // namespace edit

#include "edit/ScheduleAccess.h"

#include "edit/EditTexts.h"

namespace edit {

namespace {

// The refusals of writing as such: access denied (5), and what a share or a medium that is
// read-only gives (19, ERROR_WRITE_PROTECT; 65, ERROR_NETWORK_ACCESS_DENIED).
bool Refused(std::uint32_t error) {
  return error == 5 || error == 19 || error == 65;
}

}  // namespace

ScheduleAccess AccessOf(const AccessProbe& probe) {
  if (Refused(probe.folderAddError)) return ScheduleAccess::Managed;
  if (!probe.fileExists) return ScheduleAccess::Writable;
  if (probe.readOnlyAttribute) return ScheduleAccess::ReadOnlyFile;
  return Refused(probe.fileWriteError) ? ScheduleAccess::Managed : ScheduleAccess::Writable;
}

std::string AccessNotice(words::Lang lang, ScheduleAccess access, std::string_view schedule) {
  switch (access) {
    case ScheduleAccess::Managed:
      return words::Say(lang, EditText::EditScheduleManaged, {schedule});
    case ScheduleAccess::ReadOnlyFile:
      return words::Say(lang, EditText::EditScheduleReadOnlyFile, {schedule});
    case ScheduleAccess::Writable:
      break;
  }
  return {};
}

}  // namespace edit

#include "edit/ScheduleAccess.h"

#include "analysis/Texts.h"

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

std::string AccessNotice(ScheduleAccess access, std::string_view schedule) {
  switch (access) {
    case ScheduleAccess::Managed:
      return analysis::Say(analysis::Text::EditScheduleManaged, {schedule});
    case ScheduleAccess::ReadOnlyFile:
      return analysis::Say(analysis::Text::EditScheduleReadOnlyFile, {schedule});
    case ScheduleAccess::Writable:
      break;
  }
  return {};
}

}  // namespace edit

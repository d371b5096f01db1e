#include "edit/ScheduleAccess.h"

#include "check/Texts.h"

namespace edit {

namespace {
constexpr std::uint32_t kAccessDenied = 5;  // ERROR_ACCESS_DENIED
}  // namespace

ScheduleAccess AccessOf(const AccessProbe& probe) {
  if (probe.folderAddError == kAccessDenied) return ScheduleAccess::Managed;
  if (!probe.fileExists) return ScheduleAccess::Writable;
  if (probe.readOnlyAttribute) return ScheduleAccess::ReadOnlyFile;
  return probe.fileWriteError == kAccessDenied ? ScheduleAccess::Managed : ScheduleAccess::Writable;
}

std::string AccessNotice(ScheduleAccess access, std::string_view schedule) {
  switch (access) {
    case ScheduleAccess::Managed:
      return check::Say(check::Text::EditScheduleManaged, {schedule});
    case ScheduleAccess::ReadOnlyFile:
      return check::Say(check::Text::EditScheduleReadOnlyFile, {schedule});
    case ScheduleAccess::Writable:
      break;
  }
  return {};
}

}  // namespace edit

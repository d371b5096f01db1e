// Whether another SaverPlanEdit has the same schedule open: each editor holds a named mutex for its
// schedule while it runs, so the second one can say so as it opens (and still works).
#pragma once

#include <windows.h>

#include <string>

#include "platform/Owners_win.h"

namespace edit {

class ScheduleClaim {
 public:
  // Claims `schedule` (its full path) for this process, in the user's session.
  explicit ScheduleClaim(const std::wstring& schedule);
  // Whether another process held the claim already when this one was made.
  bool HeldElsewhere() const { return elsewhere_; }

 private:
  platform::UniqueHandle mutex_;
  bool elsewhere_ = false;
};

}  // namespace edit

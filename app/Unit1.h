// The main form: it shows nothing, and its first activation runs the job once.
#pragma once

#include <cstdint>
#include <string>

#include "app/CommaList.h"
#include "app/ScreenSaverEntry.h"
#include "platform/Form.h"
#include "platform/System.h"

namespace app {

// TForm1 in Unit1, with the handlers FormCreate and FormActivate: the program's established names,
// kept on purpose (see Names in README.md).
class TForm1 : public platform::Form {
 public:
  // Applies the stored design; every field starts empty or 0.
  explicit TForm1(platform::System& system);
  ~TForm1() override;

  // Borderless and 0 by 0, and nothing else. Capitalised parameters, as the established
  // declarations name them.
  void FormCreate(platform::Form* Sender);

  // The job: today's date key, the schedule, then SetScreenSaver with today's entry or else the
  // enabled default entry; then closes the form. Failures pass to the caller.
  void FormActivate(platform::Form* Sender);

  void DoCreate() override { FormCreate(this); }
  void DoActivate() override { FormActivate(this); }

  // What the last job found, for SaverPlanCheck: the flags are 1 when their entry was usable.
  std::uint8_t DatedValidFlag() const { return DatedValid; }
  std::uint8_t DefaultUsableFlag() const { return DefaultUsable; }
  const ScreenSaverEntry& Dated() const { return DatedEntry; }
  const ScreenSaverEntry& Default() const { return DefaultEntry; }

 private:
  // Reads Schedule.txt beside the executable once, fills both entries and sets DefaultUsable;
  // clears DatedValid when today's entry is unusable. Raises EFOpenError before changing anything.
  void LoadSchedule();

  platform::System& system_;

  std::string MonthText;
  std::string DayText;
  // The flags are 8 bits and tested for the value 1, not for non-zero; only 0 and 1 are stored.
  ScreenSaverEntry DatedEntry;
  std::uint8_t DatedValid = 0;
  ScreenSaverEntry DefaultEntry;
  std::uint8_t DefaultUsable = 0;

  friend struct TForm1Probe;  // tests read the fields
};

// The entry test of one schedule value: fills `entry` when `text` is not empty, splits into at
// least four items and item 0 passes the file test; otherwise leaves `entry` as it was. `items`
// is the caller's list, emptied and refilled by the split. SaverPlanCheck tests each day with it.
bool EntryTest(platform::System& system, const std::string& text, ScreenSaverEntry& entry,
               ItemList& items);

// The main form, set as soon as it exists.
extern TForm1* Form1;

}  // namespace app

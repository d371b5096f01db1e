// The control ids and the year's geometry of SaverPlanEdit's window, shared with the tests that
// drive the real window by messages.
#pragma once

namespace edit_ids {

inline constexpr wchar_t kWindowClass[] = L"SaverPlanEdit";
inline constexpr wchar_t kYearClass[] = L"SaverPlanEditYear";

enum : int {
  kYearLabel = 99,  // "&Year:", whose Alt+letter moves to the year
  kYear = 100,      // the year; WM_COMMAND with code kYearSelected when the selection changes
  kDays = 101,
  kDayNote = 102,
  kSaverLabel = 109,
  kSaver = 110,
  kBrowse = 111,
  kWaitLabel = 112,
  kWait = 113,
  kWaitSpin = 114,
  kMinutes = 115,
  kSecondsNote = 116,
  kActive = 117,
  kSecure = 118,
  kPreview = 119,
  kSettings = 120,
  kRemove = 121,
  kDefaultGroup = 129,
  kDefaultEnabled = 130,
  kDefaultSaverLabel = 131,
  kDefaultSaver = 132,
  kDefaultBrowse = 133,
  kDefaultWaitLabel = 134,
  kDefaultWait = 135,
  kDefaultSpin = 136,
  kDefaultMinutes = 137,
  kDefaultSecondsNote = 138,
  kDefaultActive = 139,
  kDefaultSecure = 140,
  kSaverLegend = 148,  // which letter is which saver
  kLegend = 149,
  kFindingsLabel = 150,
  kFindings = 151,  // a list box; a click on a finding selects its day
  kSave = 160,      // also Ctrl+S
  kSaveApply = 161,
  kStatus = 162,  // what the last save or apply said, as plain text
  kTask = 163,    // the task "SaverPlan" in one line, once Task Scheduler has answered
  kRegisterTask = 164,
};

inline constexpr int kYearSelected = 1;
inline constexpr int kYearPainted = 2;  // sent once, when the year is first painted

// The controls of one entry's panel, the day's or the default's, in their tab order; 0 for a
// control the panel does not have.
struct EntryIds {
  int heading;  // the day's "Entry of the day: ..." or the default's group title
  int note;     // the day's note on its own entry
  int enabled;  // the default's switch
  int saverLabel, saver, browse, waitLabel, wait, spin, minutes, secondsNote, active, secure;
  int preview, settings, remove;
};
inline constexpr EntryIds kDayEntry{
    kDays,    kDayNote,     0,       kSaverLabel, kSaver,   kBrowse,   kWaitLabel, kWait, kWaitSpin,
    kMinutes, kSecondsNote, kActive, kSecure,     kPreview, kSettings, kRemove};
inline constexpr EntryIds kDefaultEntry{kDefaultGroup,
                                        0,
                                        kDefaultEnabled,
                                        kDefaultSaverLabel,
                                        kDefaultSaver,
                                        kDefaultBrowse,
                                        kDefaultWaitLabel,
                                        kDefaultWait,
                                        kDefaultSpin,
                                        kDefaultMinutes,
                                        kDefaultSecondsNote,
                                        kDefaultActive,
                                        kDefaultSecure,
                                        0,
                                        0,
                                        0};

// The year at 96 dots per inch, in the year control's client coordinates: a column of month names,
// a row of day numbers, then 12 rows of 31 cells.
inline constexpr int kMonthColumn = 44;
inline constexpr int kDayRow = 20;
inline constexpr int kCellWidth = 26;
inline constexpr int kCellHeight = 20;
inline constexpr int kCellGap = 2;

// The centre of the cell of `day` (0-30) in `month` (0-11), at 96 dots per inch.
inline constexpr int CellCentreX(int day) {
  return kMonthColumn + day * (kCellWidth + kCellGap) + kCellWidth / 2;
}
inline constexpr int CellCentreY(int month) {
  return kDayRow + month * (kCellHeight + kCellGap) + kCellHeight / 2;
}

}  // namespace edit_ids

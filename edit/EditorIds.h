// The control ids of SaverPlanEdit's window and the year's messages, shared with the tests that
// drive the real window by messages.
#pragma once

namespace edit_ids {

inline constexpr wchar_t kWindowClass[] = L"SaverPlanEdit";
inline constexpr wchar_t kYearClass[] = L"SaverPlanEditYear";
inline constexpr wchar_t kLegendClass[] = L"SaverPlanEditLegend";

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
  kSaverLegend = 148,  // which letter is which saver: its items, each with its tooltip and click
  kYearNote = 153,     // whose weekdays the year shows
  kLegend = 149,
  kFindingsLabel = 150,
  kFindings = 151,  // a list box; a click on a finding selects its day
  kSelectDefaultDays = 152,
  kSave = 160,  // also Ctrl+S
  kSaveApply = 161,
  kStatus = 162,  // what the last save or apply said, as plain text
  kTask = 163,    // the task "SaverPlan" in one line, once Task Scheduler has answered
  kRegisterTask = 164,
  kRemoveTask = 165,  // asks first
  // No controls: the frames the window draws around the day's entry and the default's.
  kDayFrame = 170,
  kDefaultFrame = 171,
  // No controls: the commands of keys and of the year's context menu.
  kUndo = 180,   // Ctrl+Z (inside a text box, the box's own undo)
  kRedo = 181,   // Ctrl+Y, Ctrl+Shift+Z
  kCopy = 182,   // Ctrl+C on the year: the anchor day's entry
  kPaste = 183,  // Ctrl+V on the year: onto every selected day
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
  int frame;  // the frame the window draws around the panel
};
inline constexpr EntryIds kDayEntry{kDays,        kDayNote,   0,       kSaverLabel, kSaver,
                                    kBrowse,      kWaitLabel, kWait,   kWaitSpin,   kMinutes,
                                    kSecondsNote, kActive,    kSecure, kPreview,    kSettings,
                                    kRemove,      kDayFrame};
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
                                        0,
                                        kDefaultFrame};

// Sent to the year: the centre of a day's cell, where a click hits that day, as
// MAKELRESULT(x, y) in the year's client coordinates, or -1 for no such day; wParam is
// MAKEWPARAM(day - 1, month - 1). The cells grow with the window, so their place is asked.
inline constexpr unsigned kYearCellCentre = 0x8000 + 16;  // WM_APP + 16
// Sent to the legend: the centre of the swatch of its item wParam (0 the first saver), as
// MAKELRESULT(x, y) in the legend's client coordinates, or -1 for no such item.
inline constexpr unsigned kLegendItemCentre = 0x8000 + 17;

}  // namespace edit_ids

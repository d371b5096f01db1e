// What SaverPlanEdit's window shows and what its clicks mean, decided here and not in the window:
// the document, the days selected, the fields of the selection and of the default entry, whether
// there are unsaved edits, and the checker's own plan of the year and findings on the text as it
// would be saved. The window only shows this and turns clicks into calls on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/Check.h"
#include "analysis/Diagnose.h"
#include "analysis/YearModel.h"
#include "edit/EditFailure.h"
#include "edit/EditHistory.h"
#include "edit/SaverNames.h"
#include "edit/ScheduleAccess.h"
#include "edit/ScheduleDocument.h"
#include "platform/ForwardingSystem.h"
#include "platform/IniFile.h"
#include "platform/SaveFile.h"
#include "platform/System.h"
#include "words/Words.h"

namespace edit {

// The fields of one entry, as Windows' Screen Saver Settings dialog shows them.
struct EntryFields {
  std::string file;            // the screen-saver file as the schedule writes it (ANSI bytes)
  std::int32_t seconds = 600;  // the wait; shown in minutes when whole minutes
  bool active = true;          // on or off
  bool secure = false;         // on resume, display the logon screen
  bool own = false;            // the day has its own entry (for a day's fields)
  bool operator==(const EntryFields&) const = default;
};

// The wait as the window shows it: whole minutes, or else the seconds as they are.
struct WaitShown {
  std::int32_t minutes = 0;
  bool wholeMinutes = true;  // false: show `seconds`, kept until the minutes are changed
  std::int32_t seconds = 0;
};
WaitShown ShowWait(std::int32_t seconds);

// The wait as Windows' Screen Saver Settings dialog takes it: 1 to 9999 minutes. For the window's
// up-down control and the minutes box.
inline constexpr std::int32_t kMinWaitMinutes = 1;
inline constexpr std::int32_t kMaxWaitMinutes = 9999;

// What is typed in a minutes box (UTF-8, blanks around it allowed, digits ASCII or full-width) as
// the minutes it says, kMaxWaitMinutes + 1 for any number beyond the most. None while it is no
// number (empty, a sign, a letter, half typed): the wait is then left as it is. Whether the
// minutes are taken is the model's (TypeMinutes): outside 1 to 9999 they are refused.
std::optional<std::int32_t> MinutesFromText(std::string_view typed);

// One field of the selection: its value when every selected day agrees (a day on the default
// counts with the default's value), or mixed (value then unset).
template <typename T>
struct FieldState {
  T value{};
  bool mixed = false;
  bool operator==(const FieldState&) const = default;
};

// The selection as the entry panel shows it: each field agreed or mixed, and how many of the
// selected days have their own entry.
struct SelectionView {
  FieldState<std::string> file;  // ANSI bytes, as the schedule writes it
  FieldState<std::int32_t> seconds;
  FieldState<bool> active;
  FieldState<bool> secure;
  std::size_t days = 0;  // days selected
  std::size_t own = 0;   // of them, days with their own entry
  bool NoneOwn() const { return own == 0; }
  bool AllOwn() const { return days > 0 && own == days; }
  bool SomeOwn() const { return own > 0 && own < days; }
};

// A change of some fields of an entry; fields left unset stay as each day has them.
struct FieldEdit {
  std::optional<std::string> file;  // ANSI bytes
  std::optional<std::int32_t> seconds;
  std::optional<bool> active;
  std::optional<bool> secure;

  // A change of one field.
  static FieldEdit File(std::string file) { return {std::move(file), {}, {}, {}}; }
  static FieldEdit Seconds(std::int32_t seconds) { return {{}, seconds, {}, {}}; }
  static FieldEdit Active(bool active) { return {{}, {}, active, {}}; }
  static FieldEdit Secure(bool secure) { return {{}, {}, {}, secure}; }
};

// What an edit did: refused (nothing changed), or the number of days (or 1 for the default) it
// changed; 0 when it changed nothing and the document's bytes are as they were.
struct EditOutcome {
  std::optional<Failure> failure;
  std::size_t changed = 0;
};

// One cell of the year: which saver applies, by which entry, and whether the day's own entry is
// one SaverPlan cannot use. The letter and colour are its saver file's; what sets the day apart
// from the file's other days is told by the marks.
struct DayCell {
  std::size_t saver = analysis::YearSavers::kNoSaver;  // index into Year().savers.savers
  char mark = ' ';
  bool dated = false;     // the day's own entry applies
  bool unusable = false;  // the day has an entry SaverPlan cannot use
  // The saver file's colour: index into analysis::kPalette, kept with its letter (`mark`) for the
  // session.
  std::size_t colour = 0;
  bool off = false;        // the screen saver is turned off on the day
  bool secure = false;     // the logon screen is shown on resume
  bool otherWait = false;  // a wait other than the file's usual one (that of most of its days)
  // The day's weekday in the year of the clock, 0 for Sunday to 6 for Saturday; -1 where that year
  // has no such day (29 February outside a leap year) or no year was read.
  int weekday = -1;
  bool weekend = false;  // a Saturday or a Sunday
};

// One saver file of the legend, in the order of the letters.
struct LegendEntry {
  char mark = '*';
  std::size_t colour = 0;  // index into analysis::kPalette
  std::string name;        // as the lists show it (NameSavers), UTF-8
  std::string tooltip;     // the full path, UTF-8
  // "A = Snow (5 min)": its usual wait, or "(90 s)" for a wait of no whole minutes.
  std::string text;
  std::string label;  // drawn beside its letter and colour: "Snow (5 min)"
  // What its tooltip says: the name, the path, its days, its usual wait and what a click selects.
  std::string tip;
  bool byDefault = false;  // the default entry applies it on some day
  // The days a click on it selects: the default entry's days for the default's saver, as
  // SelectDefaultDays; for another saver, the days it applies on. Calendar order.
  std::vector<std::size_t> days;
};

// One row of the findings list: its text, and the finding it is (index into Findings()), none for
// a row that is about no day (the heading, why the check could not run, that there is none).
struct FindingRow {
  std::string text;  // UTF-8
  std::optional<std::size_t> finding;
};

// The System the checker runs against for the editor: the schedule's path serves the document's
// bytes as they would be saved; everything else goes to the real system.
class DocumentSystem final : public platform::ForwardingSystem {
 public:
  DocumentSystem(platform::System& real, std::string schedulePath)
      : ForwardingSystem(real), schedulePath_(std::move(schedulePath)) {}
  void Serve(std::string bytes) { bytes_ = std::move(bytes); }

  platform::FileTestResult FileTest(const std::string& name) override {
    return name == schedulePath_ ? platform::FileTestResult::Present : Inner().FileTest(name);
  }
  std::string ReadWholeFile(const std::string& path) override {
    return path == schedulePath_ ? bytes_ : Inner().ReadWholeFile(path);
  }

 private:
  std::string schedulePath_;
  std::string bytes_;
};

// The next step of a save, for the window to take; each step's answer goes back to the model,
// which gives the step after it.
enum class SaveAction : unsigned char {
  Refuse,            // the file could not be opened for editing: show `text`; nothing is saved
  AskConversion,     // OK or Cancel on `text` (the file is saved as ANSI), asked once: Answer
  AskRemovedCopies,  // OK or Cancel on `text` (earlier copies of keys the edits removed): Answer
  Write,             // platform::SaveFile(path, Bytes(), OpenedStamp(), overwrite), then Written
  AskChangedOnDisk,  // Reload, Overwrite or Cancel on `text`: AnswerChangedOnDisk
  AskDropEdits,      // OK or Cancel on `text`: reloading loses the edits: Answer
  Reload,            // read the file and its stamp now, then Reloaded
  Reopened,          // the document is the file on disk again: refresh everything; not saved
  Failed,            // the file could not be written: show `text` (also the status)
  Done,              // saved: the status says so
  Cancelled,         // nothing saved
};

struct SaveStep {
  SaveAction action = SaveAction::Cancelled;
  std::string text;        // UTF-8, for the steps that show one
  bool overwrite = false;  // for Write
};

enum class ChangedAnswer : unsigned char { Reload, Overwrite, Cancel };

class EditorModel {
 public:
  // The schedule at `schedulePath` (ANSI) opened from `bytes`; none for a schedule that does not
  // exist yet, which starts empty. `system` is the real one; `today` the day selected first (index
  // in app::DayKeys()); each check reads the day it is from the system. Its texts are in `lang`.
  EditorModel(platform::System& system, std::string schedulePath, platform::FromUtf8Fn toAnsi,
              std::size_t today, words::Lang lang = words::Lang::En);
  words::Lang Lang() const { return lang_; }

  // Opens the document; on a failure the model keeps an empty document and says why.
  std::optional<Failure> Open(const std::optional<std::string>& bytes);
  // Opens the document of the file as the window found it: its bytes (none when it cannot be
  // read, or when there is no file, then with no stamp) and its stamp for the save's check. A file
  // that is there but cannot be read, or cannot be decoded, opens empty, is never saved over
  // (BeginSave refuses), and the status says why; its findings, and those of a converted file,
  // are the file's on disk until it is saved.
  std::optional<Failure> Open(const std::optional<std::string>& bytes,
                              const std::optional<platform::FileStamp>& stamp);
  // The schedule's path as a person reads it (UTF-8), for the texts of the status and the save;
  // by default the ANSI path converted.
  void SetShownPath(std::string utf8) { shownPath_ = std::move(utf8); }
  // The file's stamp as it was opened or last saved; none when there was no file.
  const std::optional<platform::FileStamp>& OpenedStamp() const { return stamp_; }
  // Whether the file could not be opened for editing (it is shown empty and never saved over).
  bool OpenFailed() const { return openFailed_; }
  // Whether this user may save over the schedule, as the window probed it when it opened.
  void SetAccess(ScheduleAccess access) { access_ = access; }
  // Whether edits are refused from the start: a file that could not be opened, or one this user
  // may not save over. Every edit then changes nothing, so no work is made that cannot be saved;
  // the window shows its fields disabled and the status says why.
  bool ReadOnly() const { return openFailed_ || access_ != ScheduleAccess::Writable; }

  // The day it is, as the last check read it from the system (index in app::DayKeys()):
  // the day the year marks as today and the check plans as the day.
  std::size_t Today() const { return today_; }
  // The year of that day, as the clock gave it (0 when none was read): the year whose weekdays
  // the year shows, the schedule's days being the same every year.
  int ClockYear() const { return clockYear_; }
  // "Weekdays of 2026; the schedule repeats every year."; empty while no year was read.
  std::string WeekdaysNote() const;
  // The letter a cell shows for each weekday, Sunday first: "S", "M", ... or 日, 月, ...
  std::vector<std::string> WeekdayMarks() const;
  // Reads the date again and, when the day has changed since the last check (midnight passed),
  // checks again for the new day and says so; the window calls it from a timer and repaints when
  // it answers true. The selection stays.
  bool ClockMoved();

  // The selection: days by their index in app::DayKeys(), in calendar order.
  const std::vector<std::size_t>& Selection() const { return selection_; }
  std::size_t Anchor() const { return anchor_; }
  bool Selected(std::size_t day) const;
  void Select(std::size_t day);      // that day alone; it becomes the anchor
  void SelectTo(std::size_t day);    // the range from the anchor to the day (Shift-click, drag)
  void Toggle(std::size_t day);      // adds or takes away one day (Ctrl-click)
  void Move(int days, bool extend);  // the arrow keys: the focus moved, alone or as a range
  void MoveMonth(int months, bool extend);
  // The day under the keyboard: the moving end of a range (the day last clicked, or moved to with
  // or without Shift), from which the next key moves.
  std::size_t Focus() const { return focus_; }
  // The year's keys as in Windows' calendar, each row being a month: Home and End the month's
  // first and last day, PageUp and PageDown a month, Ctrl+Home and Ctrl+End the year's first and
  // last day, T today; with Shift (`extend`) each makes a range from the anchor.
  enum class Key : unsigned char {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    YearStart,
    YearEnd,
    Today
  };
  void Press(Key key, bool extend);
  void SelectAll();  // Ctrl+A: every day, the anchor and focus kept

  // The fields of the anchor day alone: its own entry, or the default's values when it has none
  // (own = false). For a selection of many days, ViewSelection tells what they share.
  EntryFields SelectionFields() const;
  // Every selected day's fields, agreed or mixed, and how many days have their own entry.
  SelectionView ViewSelection() const;
  // Changes the fields `edit` sets on every selected day whose value differs, each day keeping
  // its other items (a day on the default takes the default's items plus the change). Every
  // value is checked first: a refusal changes nothing. A change to no day leaves the bytes alone.
  // `typed`: a change typed into a box, which Undo takes back with the changes typed just before
  // it into the same box (see Undo).
  EditOutcome EditSelection(const FieldEdit& edit, bool typed = false);
  // Sets every selected day's own entry to `fields` whole; days already so are left alone; a
  // refusal changes nothing.
  std::optional<Failure> SetSelection(const EntryFields& fields);
  // How many selected days have their own entry, that is, how many RemoveSelection would change.
  std::size_t OwnInSelection() const;
  // Gives the selected days back to the default; `changed` is the number of days that had an
  // entry of their own (0: nothing changed).
  EditOutcome ReturnSelectionToDefault();
  std::optional<Failure> RemoveSelection() { return ReturnSelectionToDefault().failure; }

  EntryFields DefaultFields() const;  // own = whether [OPTION] DefScr is set
  bool DefaultEnabled() const;
  // Sets [OPTION] DefScr whole; the same value again changes nothing.
  std::optional<Failure> SetDefault(const EntryFields& fields);
  // Changes the fields `edit` sets in DefScr, keeping the others; a value the same as before
  // changes nothing (changed 0). A default that is off is switched on by the same edit, since a
  // default entry SaverPlan does not use is never what setting it meant; the status says so.
  EditOutcome EditDefault(const FieldEdit& edit, bool typed = false);
  // DefEnabled; set to what it reads already, it changes nothing.
  void SetDefaultEnabled(bool enabled);
  // Minutes typed in the day's or the default's box (UTF-8): in 1 to 9999 they are set on the
  // selection or the default, outside they are refused and the status says the range and the
  // wait kept; no number yet, or the minutes already shown, change nothing.
  EditOutcome TypeMinutes(bool forDefault, std::string_view typed);

  // Undo and Redo. Every edit of the document (a day's fields, days given back to the default, the
  // default entry, DefEnabled, a paste) is one step; changes typed into one box one after another,
  // on the same days, are one step, until EndTyping. Undo gives the document the bytes it had
  // before the step and selects the days the step was made on; Redo makes the step again. A new
  // edit after an undo drops the steps undone. Opening (and reloading) starts the history anew;
  // a save keeps it, so undoing past a save makes the document differ from the file again.
  // Each answers whether it did anything.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The box typed into lost the keyboard: the next typed change is a step of its own.
  void EndTyping() { history_.EndRun(); }

  // Copy and paste of a day's entry. Copy takes the anchor day's entry: its own entry's fields, or,
  // for a day on the default, the default itself. Paste sets every selected day to it as one
  // step: the copied entry as each day's own (days that have it already are left alone), or, for
  // a copied day on the default, the days given back to the default (as ReturnSelectionToDefault,
  // with its status). The copy lasts for the session, through undo, reload and save.
  void Copy();
  bool CanPaste() const { return clip_.has_value(); }
  // The entry copied: own = false for a day on the default. None before a copy.
  const std::optional<EntryFields>& Copied() const { return clip_; }
  EditOutcome Paste();

  // Whether the document's bytes differ from those opened or last saved.
  bool Dirty() const { return dirty_; }
  const ScheduleDocument& Document() const { return *document_; }
  std::string Bytes() const { return document_->Save(); }
  // The document's bytes are now those of the file (after a save the window made itself).
  void MarkSaved();

  // The save, as steps: BeginSave gives the first, and each answer the next, until Done, Failed,
  // Refuse, Reopened or Cancelled.
  SaveStep BeginSave();
  // The answer to AskConversion, AskRemovedCopies or AskDropEdits (OK: true).
  SaveStep Answer(bool ok);
  // The answer to AskChangedOnDisk: Overwrite writes over the file, Reload asks (when there are
  // edits) and then reopens it from disk, Cancel stops.
  SaveStep AnswerChangedOnDisk(ChangedAnswer answer);
  // What SaveFile said for Write: none (saved; `stampNow` is the file's stamp after it) or its
  // failure, with `reason`, the system's text of its error.
  SaveStep Written(const std::optional<platform::SaveFailure>& failure,
                   const std::optional<platform::FileStamp>& stampNow, std::string_view reason);
  // The file read again for Reload, as Open takes it.
  SaveStep Reloaded(const std::optional<std::string>& bytes,
                    const std::optional<platform::FileStamp>& stamp);

  // The status line's text (UTF-8): what the last action said. An edit clears it, so an old
  // "Saved" is never shown over unsaved edits; the generation grows at each change, so a text
  // the window made from an older one can be dropped.
  const std::string& Status() const { return status_; }
  std::uint64_t StatusGeneration() const { return statusGeneration_; }
  // A status of the window's own (the result of Save and apply, say).
  void SetStatus(std::string utf8);

  // What the entry panel says of the selection's own entries: the single day's own or default
  // sentence, or for many days all, none or some of them (with the counts).
  std::string OwnershipText() const;
  // The savers the window offers, for their names in the legend; a saver of the year not among
  // them is named by its file. Call again whenever the list changes: the names are made then and
  // at each check, never while the window reads them.
  void OfferSavers(std::vector<OfferedSaver> savers);
  // The saver files the window's lists must hold for what it shows (ANSI, as the schedule writes
  // them): the year's, the default entry's and the selection's. Files no ANSI name has are left
  // out.
  std::vector<std::string> ShownFiles() const;
  // The saver files of the year by letter: each keeps the letter and colour it was first given
  // for the whole session while it is in the year (one file however its name is written and
  // whatever its wait, on/off and logon screen, which the cells mark), and a new one takes the
  // first letter no file of the year holds.
  const std::vector<LegendEntry>& Legend() const { return legend_; }
  // A day's tooltip: its date, the saver's name and path, its wait and settings, and whether its
  // own entry or the default entry applies; for a day where nothing applies, the date and that.
  std::string DayTip(std::size_t day) const;
  // What applies on a day, as a screen reader says it after the date, the saver named as the
  // legend names it: "Snow, 5 minutes, on; by the default entry".
  std::string DayDescription(std::size_t day) const;
  // The day as a screen reader names it: "24 December: Snow, 5 minutes, on".
  std::string DayName(std::size_t day) const;
  // The heading of the day's entry: the day selected, the first and last of a range, or else how
  // many days are selected.
  std::string DaysHeading() const;
  // The window's title, as Windows titles a document's: "*Schedule.txt - SaverPlanEdit", with
  // "(new schedule)" while no file was there when it was opened or saved, and "(read-only)".
  std::string Title() const;
  // Selects every day the default entry applies to (the anchor on the first); false, and the
  // selection as it was, when it applies to none.
  bool SelectDefaultDays();
  // Selects the days of the legend's item at `item` (LegendEntry::days); false, and the selection
  // as it was, when there is no such item or it has no day.
  bool SelectLegendDays(std::size_t item);
  // The legend as one line, "Screen savers: A = Snow (5 min),  B = ..."; empty when no saver
  // applies on any day.
  std::string LegendText() const;

  // The checker on the text as it would be saved: the year, its model, the findings.
  const analysis::Report& Report() const { return report_; }
  // The year's model; each saver's `mark` is the letter the session keeps for it.
  const analysis::YearModel& Year() const { return year_; }
  DayCell Cell(std::size_t day) const;
  // The problems and then the warnings, as the findings list shows them: of the text as it would
  // be saved, or, while FindingsOnDisk, of the file as it is on disk.
  const std::vector<analysis::Finding>& Findings() const { return findings_; }
  // Whether the findings are those of the file on disk: a file opened converted, or one that
  // could not be opened, until it is saved. The list is then headed by FindingsHeading().
  bool FindingsOnDisk() const { return onDisk_; }
  // The line heading the findings (UTF-8); empty when they are the document's.
  std::string FindingsHeading() const;
  // The findings list as the window shows it: the heading, why the check could not run, each
  // finding as the editor words it, or else that there is no problem.
  std::vector<FindingRow> FindingRows() const;
  // The day a finding is about: the day its line sets (its date key), in the document or, while
  // FindingsOnDisk, in the file on disk.
  std::optional<std::size_t> DayOfFinding(const analysis::Finding& finding) const;
  // Whether two saver files (ANSI, as the schedule writes them) are one file, as SaverPlan's
  // system compares names: the one rule for "the same file" wherever the editor needs it.
  bool SameFile(std::string_view a, std::string_view b) const { return FileKey(a) == FileKey(b); }
  // The name as that rule compares it; equal keys, the same file.
  std::string FileKey(std::string_view ansi) const;

  // Why the check could not run (no report then); empty when it ran. While FindingsOnDisk, that
  // of the check of the file on disk.
  const std::string& CheckFailure() const { return onDisk_ ? diskFailure_ : checkFailure_; }

 private:
  void Recheck();
  std::size_t DayOfToday() const;
  void MoveTo(std::size_t day, bool extend);
  std::optional<std::string_view> OwnValue(std::size_t day) const;
  EntryFields FieldsOf(std::string_view value) const;
  EntryFields DayFields(std::size_t day) const;  // its own entry, or else the default's
  bool Changes(const FieldEdit& edit, const EntryFields& now) const;
  EntryFields Applied(const FieldEdit& edit, EntryFields fields) const;
  EditOutcome Refused(Failure failure);
  SaveStep NextSaveStep();
  void CheckDisk(const std::optional<std::string>& bytes);
  void TakeFindings();
  void GroupFiles();
  void KeepLetters();
  std::vector<SaverLabel> FileLabels() const;
  void Relabel();
  // The key of a name of the year or the lists (UTF-8) by the same-file rule (by its bytes where
  // it has no ANSI name): equal keys, the same file; made once for each name, so that grouping
  // many names costs one lookup each.
  std::string FileKeyUtf8(const std::string& utf8) const;
  void Edited(int run = 0);
  DocumentState State() const;
  void Restore(DocumentState state);
  app::ScreenSaverEntry EntryOf(const EntryFields& fields) const;

  platform::System& system_;
  words::Lang lang_;
  DocumentSystem served_;
  std::string schedulePath_;
  platform::FromUtf8Fn toAnsi_;
  std::size_t today_;
  int clockYear_ = 0;
  std::optional<ScheduleDocument> document_;
  std::vector<std::size_t> selection_;
  std::size_t anchor_ = 0;
  std::size_t focus_ = 0;
  bool dirty_ = false;
  std::string savedBytes_;  // the bytes opened or last saved
  std::optional<platform::FileStamp> stamp_;
  // Whether there was a file when it was opened or last saved; unknown until opened.
  std::optional<bool> fileExists_;
  std::string shownPath_;
  bool openFailed_ = false;
  ScheduleAccess access_ = ScheduleAccess::Writable;
  bool conversionTold_ = false;
  std::vector<RemovedCopy> toldCopies_;  // the earlier copies the save has told of
  EditHistory history_;
  std::optional<EntryFields> clip_;
  enum class Asked : unsigned char { Nothing, Conversion, RemovedCopies, DropEdits, ChangedOnDisk };
  Asked asked_ = Asked::Nothing;
  std::string status_;
  std::uint64_t statusGeneration_ = 0;
  bool onDisk_ = false;  // the findings are the file's on disk
  std::vector<analysis::Finding> diskFindings_;
  std::string diskFailure_;
  std::vector<OfferedSaver> offered_;
  // The saver files of the year: one for every saver of year_ with the same file.
  struct SaverFile {
    std::string fileName;           // as the first of its days writes it
    std::int32_t usualSeconds = 0;  // the wait of most of its days (the earliest on a tie)
    std::size_t letter = 0;         // its index in lettered_
    std::size_t days = 0;
    bool byDefault = false;
  };
  std::vector<SaverFile> files_;
  std::vector<std::size_t> fileOf_;  // for each saver of year_, its index in files_
  // The letters given this session: the file each index was last given to.
  std::vector<std::string> lettered_;
  std::vector<std::size_t> letterOf_;            // for each file of files_, its index in lettered_
  std::vector<SaverLabel> labels_;               // for each file of files_, its name (FileLabels)
  std::vector<LegendEntry> legend_;              // made with labels_
  std::unique_ptr<platform::MemIniFile> store_;  // the bytes the check read; the index points in
  analysis::Report report_;
  analysis::YearModel year_{};
  analysis::ScheduleIndex index_;
  std::vector<analysis::Finding> findings_;
  std::string checkFailure_;
};

}  // namespace edit

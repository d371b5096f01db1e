#include "edit/EditorModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "analysis/Palette.h"
#include "analysis/Plan.h"
#include "analysis/RealInputs.h"
#include "app/Calendar.h"
#include "app/CommaList.h"
#include "app/Numbers.h"
#include "edit/DocumentTexts.h"
#include "edit/EditTexts.h"
#include "edit/EntryValue.h"
#include "platform/Failure.h"
#include "words/Check.h"
#include "words/Dates.h"
#include "words/Texts.h"

namespace edit {

namespace {

constexpr std::size_t kNoLetter = static_cast<std::size_t>(-1);

// The day `months` months on from `day`, on the same day of the month or the month's last.
std::size_t MonthsOn(std::size_t day, int months) {
  const platform::LocalDate from = app::DateOfDay(day);
  const int month = std::clamp(from.month + months, 1, app::kMonths);
  return *app::DayOfDate({month, std::min(from.day, app::kMonthDays[month - 1])});
}

// A wait as the legend says it: in minutes when whole.
std::string ShortWait(words::Lang lang, std::int32_t seconds) {
  const WaitShown wait = ShowWait(seconds);
  return wait.wholeMinutes ? words::Say(lang, EditText::ShortMinutes, {wait.minutes})
                           : words::Say(lang, words::Text::ShortSeconds, {wait.seconds});
}

EditText WeekdayText(int weekday) {
  return static_cast<EditText>(static_cast<int>(EditText::EditWeekday0) + weekday);
}

// A day's settings in its tooltip: the wait, with "off" and "logon screen" where they apply.
std::string LegendDetails(words::Lang lang, const analysis::Writes& writes) {
  using words::Say;
  std::string details = ShortWait(lang, writes.Timeout());
  if (!writes.Active())
    details = Say(lang, EditText::EditLegendAnd, {details, Say(lang, words::Text::Off)});
  if (writes[analysis::Setting::Secure].text != "0")
    details = Say(lang, EditText::EditLegendAnd, {details, Say(lang, EditText::EditLegendSecure)});
  return details;
}

}  // namespace

std::optional<std::int32_t> MinutesFromText(std::string_view typed) {
  // Blanks: ASCII space and tab, and the ideographic space (U+3000) a Japanese IME types.
  constexpr std::string_view kBlanks[] = {" ", "\t", "\xE3\x80\x80"};
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (typed.starts_with(blank)) {
        typed.remove_prefix(blank.size());
        trimmed = true;
      }
      if (typed.ends_with(blank)) {
        typed.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  if (typed.empty()) return std::nullopt;
  std::int32_t minutes = 0;
  while (!typed.empty()) {
    int digit = 0;
    if (typed[0] >= '0' && typed[0] <= '9') {
      digit = typed[0] - '0';
      typed.remove_prefix(1);
    } else if (typed.size() >= 3 && typed.starts_with("\xEF\xBC") &&
               static_cast<unsigned char>(typed[2]) >= 0x90 &&
               static_cast<unsigned char>(typed[2]) <= 0x99) {
      digit = static_cast<unsigned char>(typed[2]) - 0x90;  // U+FF10 to U+FF19
      typed.remove_prefix(3);
    } else {
      return std::nullopt;
    }
    minutes = std::min(minutes * 10 + digit, kMaxWaitMinutes + 1);
  }
  return minutes;
}

WaitShown ShowWait(std::int32_t seconds) {
  WaitShown shown;
  shown.seconds = seconds;
  shown.wholeMinutes = seconds >= 0 && seconds % 60 == 0;
  shown.minutes = seconds / 60;
  return shown;
}

EditorModel::EditorModel(platform::System& system, std::string schedulePath,
                         platform::FromUtf8Fn toAnsi, std::size_t today, words::Lang lang)
    : system_(system),
      lang_(lang),
      served_(system, schedulePath),
      schedulePath_(std::move(schedulePath)),
      toAnsi_(toAnsi),
      today_(std::min(today, app::kYearDays - 1)),
      selection_{today_},
      anchor_(today_),
      focus_(today_),
      shownPath_(system.Rules().toUtf8(schedulePath_)) {}

std::optional<Failure> EditorModel::Open(const std::optional<std::string>& bytes) {
  return Open(bytes, std::nullopt);
}

std::optional<Failure> EditorModel::Open(const std::optional<std::string>& bytes,
                                         const std::optional<platform::FileStamp>& stamp) {
  std::optional<Failure> failure;
  OpenResult opened = ScheduleDocument::Open(bytes.value_or(""), system_.Rules(), toAnsi_);
  if (!opened.document) {
    failure = opened.failure;
    opened = ScheduleDocument::Open("", system_.Rules(), toAnsi_);
  }
  document_ = std::move(opened.document);
  savedBytes_ = document_->Save();
  stamp_ = stamp;
  fileExists_ = bytes.has_value() || stamp.has_value();
  // A file that is there but cannot be read is no file to save over, as one that cannot be
  // decoded is not.
  openFailed_ = failure.has_value() || (stamp && !bytes);
  conversionTold_ = false;
  toldCopies_.clear();
  asked_ = Asked::Nothing;
  // A new schedule says where to begin; a file that failed says why.
  SetStatus(
      failure ? words::Say(lang_, EditText::EditOpenFailed, {shownPath_, Describe(lang_, *failure)})
      : !bytes && !stamp ? words::Say(lang_, EditText::EditStartNew)
                         : "");
  // Until it is saved, SaverPlan reads the file as it is on disk, not the document shown.
  onDisk_ = openFailed_ || document_->Converted();
  if (onDisk_) CheckDisk(bytes);
  Recheck();
  history_.Reset(State());
  return failure;
}

void EditorModel::CheckDisk(const std::optional<std::string>& bytes) {
  diskFindings_.clear();
  diskFailure_.clear();
  DocumentSystem disk(system_, schedulePath_);
  platform::System* checked = &system_;  // a file not read: the check says why it cannot be
  if (bytes) {
    disk.Serve(*bytes);
    checked = &disk;
  }
  const analysis::CheckRequest request =
      analysis::RequestFor({}, schedulePath_, {app::DateOfDay(DayOfToday())});
  try {
    const analysis::Report report = analysis::CheckSchedule(*checked, request);
    diskFindings_ = report.problems;
    diskFindings_.insert(diskFindings_.end(), report.warnings.begin(), report.warnings.end());
  } catch (const analysis::CannotCheck& failure) {
    diskFailure_ = words::CannotCheckSentence(lang_, failure);
  } catch (const platform::Failure& failure) {
    diskFailure_ = failure.Message();
  }
}

void EditorModel::TakeFindings() {
  if (onDisk_) {
    findings_ = diskFindings_;
    return;
  }
  findings_ = report_.problems;
  findings_.insert(findings_.end(), report_.warnings.begin(), report_.warnings.end());
}

std::string EditorModel::FindingsHeading() const {
  return onDisk_ ? words::Say(lang_, EditText::EditFindingsOnDisk) : std::string();
}

std::vector<FindingRow> EditorModel::FindingRows() const {
  std::vector<FindingRow> rows;
  if (onDisk_) rows.push_back({FindingsHeading(), std::nullopt});
  if (!CheckFailure().empty()) rows.push_back({CheckFailure(), std::nullopt});
  for (std::size_t i = 0; i < findings_.size(); ++i)
    rows.push_back({EditorFinding(lang_, findings_[i]), i});
  if (findings_.empty() && CheckFailure().empty())
    rows.push_back({words::Say(lang_, EditText::EditNoFindings), std::nullopt});
  return rows;
}

void EditorModel::SetStatus(std::string utf8) {
  status_ = std::move(utf8);
  ++statusGeneration_;
}

void EditorModel::Recheck() {
  std::string bytes = document_->Save();
  dirty_ = bytes != savedBytes_;
  store_ = std::make_unique<platform::MemIniFile>(bytes, system_.Rules());
  index_ = analysis::IndexSchedule(*store_);
  served_.Serve(std::move(bytes));
  // The day it is now, read at each check: a window left open past midnight moves on with it,
  // into a new year too.
  const platform::LocalDate now = system_.Today();
  today_ = app::DayOfDate(now).value_or(today_);
  clockYear_ = now.year;
  // The model's own day, and no clock: the check plans the bytes and reads nothing of now.
  const analysis::CheckRequest request =
      analysis::RequestFor({}, schedulePath_, {app::DateOfDay(today_), true, store_.get()});
  checkFailure_.clear();
  try {
    report_ = analysis::CheckSchedule(served_, request);
  } catch (const analysis::CannotCheck& failure) {
    report_ = {};
    checkFailure_ = words::CannotCheckSentence(lang_, failure);
  } catch (const platform::Failure& failure) {
    report_ = {};
    checkFailure_ = failure.Message();
  }
  if (report_.year.size() == app::kYearDays) {
    year_ = analysis::ModelOf(report_.year);
  } else {
    year_ = analysis::ModelOf({});
  }
  GroupFiles();
  KeepLetters();
  Relabel();
  TakeFindings();
}

// The savers of the year by file, by the same rule as a field's "same file": a file's letter and
// colour follow it whatever its days' waits, on/off and logon screen.
void EditorModel::GroupFiles() {
  const std::vector<analysis::YearSaver>& savers = year_.savers.savers;
  files_.clear();
  fileOf_.assign(savers.size(), 0);
  std::vector<std::size_t> days(savers.size(), 0);
  for (const std::size_t saver : year_.savers.saverOfDay)
    if (saver != analysis::YearSavers::kNoSaver) ++days[saver];
  std::unordered_map<std::string, std::size_t> fileOfKey;
  for (std::size_t i = 0; i < savers.size(); ++i) {
    const auto [known, added] =
        fileOfKey.try_emplace(FileKeyUtf8(savers[i].fileName), files_.size());
    const std::size_t f = known->second;
    if (added) files_.push_back({savers[i].fileName, 0, 0, 0, false});
    fileOf_[i] = f;
    files_[f].days += days[i];
    files_[f].byDefault = files_[f].byDefault || savers[i].byDefault;
  }
  // The usual wait: that of the most days, savers of one file and one wait counted together; on a
  // tie the one whose first day comes first (savers come in calendar order of their first day).
  // Each file's waits in the order of their first saver, counted in one pass over the savers.
  std::vector<std::vector<std::pair<std::int32_t, std::size_t>>> waits(files_.size());
  for (std::size_t i = 0; i < savers.size(); ++i) {
    auto& counted = waits[fileOf_[i]];
    const std::int32_t wait = savers[i].writes.Timeout();
    const auto known = std::find_if(counted.begin(), counted.end(),
                                    [&](const auto& one) { return one.first == wait; });
    if (known == counted.end())
      counted.emplace_back(wait, days[i]);
    else
      known->second += days[i];
  }
  for (std::size_t f = 0; f < files_.size(); ++f) {
    const auto most =
        std::max_element(waits[f].begin(), waits[f].end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most != waits[f].end()) files_[f].usualSeconds = most->first;
  }
}

void EditorModel::KeepLetters() {
  const std::vector<std::size_t> before = std::exchange(letterOf_, {});
  letterOf_.assign(files_.size(), kNoLetter);
  std::vector<bool> held(lettered_.size(), false);
  // The first letter given to each file, by its key.
  std::unordered_map<std::string, std::size_t> letterOfKey;
  for (std::size_t k = 0; k < lettered_.size(); ++k)
    letterOfKey.try_emplace(FileKeyUtf8(lettered_[k]), k);
  const auto find = [&](const SaverFile& file) {
    const auto found = letterOfKey.find(FileKeyUtf8(file.fileName));
    return found == letterOfKey.end() ? kNoLetter : found->second;
  };
  // Files of the last check keep theirs first, then files back again take theirs if free.
  std::vector<bool> heldBefore(lettered_.size(), false);
  for (const std::size_t k : before) heldBefore[k] = true;
  for (const bool returning : {false, true})
    for (std::size_t f = 0; f < files_.size(); ++f) {
      const std::size_t k = find(files_[f]);
      if (letterOf_[f] != kNoLetter || k == kNoLetter || held[k] || heldBefore[k] == returning)
        continue;
      letterOf_[f] = k;
      held[k] = true;
    }
  // New files: the first letter no file of this year holds.
  std::size_t next = 0;
  for (std::size_t f = 0; f < files_.size(); ++f) {
    if (letterOf_[f] != kNoLetter) continue;
    while (next < held.size() && held[next]) ++next;
    if (next == lettered_.size()) {
      lettered_.emplace_back();
      held.push_back(false);
    }
    lettered_[next] = files_[f].fileName;
    held[next] = true;
    letterOf_[f] = next;
  }
  for (std::size_t f = 0; f < files_.size(); ++f) files_[f].letter = letterOf_[f];
  for (std::size_t i = 0; i < fileOf_.size(); ++i)
    year_.savers.savers[i].mark = analysis::SaverMark(files_[fileOf_[i]].letter);
}

// The files' names as the lists show them: the savers offered, with those of the year that are
// not, named together so that no two read the same.
std::vector<SaverLabel> EditorModel::FileLabels() const {
  std::vector<OfferedSaver> named = offered_;
  // The first saver offered under each key, by the name it is written with or its path.
  std::unordered_map<std::string, std::size_t> offeredOfKey;
  for (std::size_t o = 0; o < offered_.size(); ++o) {
    const OfferedSaver& offered = offered_[o];
    offeredOfKey.try_emplace(FileKeyUtf8(offered.written.empty() ? offered.path : offered.written),
                             o);
    offeredOfKey.try_emplace(FileKeyUtf8(offered.path), o);
  }
  std::vector<std::size_t> nameOf(files_.size());
  for (std::size_t f = 0; f < files_.size(); ++f) {
    const std::string& fileName = files_[f].fileName;
    const auto found = offeredOfKey.find(FileKeyUtf8(fileName));
    if (found != offeredOfKey.end()) {
      nameOf[f] = found->second;
    } else {
      nameOf[f] = named.size();
      named.push_back({fileName, std::nullopt, false, {}});
    }
  }
  const std::vector<SaverLabel> labels = NameSavers(named);
  std::vector<SaverLabel> result;
  for (const std::size_t at : nameOf) result.push_back(labels[at]);
  return result;
}

// The same file for names of the year and the lists (UTF-8): by the ANSI names' rule, or, for a
// name no ANSI name has, by its bytes.
std::string EditorModel::FileKeyUtf8(const std::string& utf8) const {
  // Apart by their first byte: a name's ANSI key never equals a name kept as its bytes.
  if (const std::optional<std::string> ansi = toAnsi_(utf8)) return '\1' + FileKey(*ansi);
  return '\0' + utf8;
}

std::string EditorModel::FileKey(std::string_view ansi) const {
  std::string key(ansi);
  system_.Rules().upper(key.data(), key.size());
  return key;
}

void EditorModel::OfferSavers(std::vector<OfferedSaver> savers) {
  offered_ = std::move(savers);
  Relabel();
}

std::vector<std::string> EditorModel::ShownFiles() const {
  std::vector<std::string> files;
  std::unordered_set<std::string> keys;
  const auto add = [&](std::string ansi) {
    if (ansi.empty() || !keys.insert(FileKey(ansi)).second) return;
    files.push_back(std::move(ansi));
  };
  for (const SaverFile& file : files_)
    if (std::optional<std::string> ansi = toAnsi_(file.fileName)) add(std::move(*ansi));
  add(DefaultFields().file);
  if (const SelectionView view = ViewSelection(); !view.file.mixed) add(view.file.value);
  return files;
}

// The files' names and the legend, made when the year or the savers offered change, so that
// reading them changes nothing.
void EditorModel::Relabel() {
  labels_ = FileLabels();
  const std::vector<SaverLabel>& labels = labels_;
  std::vector<std::size_t> order(files_.size());
  for (std::size_t f = 0; f < order.size(); ++f) order[f] = f;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return files_[a].letter < files_[b].letter; });
  std::vector<LegendEntry> legend;
  for (const std::size_t f : order) {
    const SaverFile& file = files_[f];
    LegendEntry entry;
    entry.mark = analysis::SaverMark(file.letter);
    entry.colour = file.letter % analysis::kPaletteSize;
    entry.name = labels[f].shown;
    entry.tooltip = labels[f].tooltip;
    const std::string wait = ShortWait(lang_, file.usualSeconds);
    entry.text = words::Say(lang_, EditText::EditLegendSaver,
                            {std::string_view(&entry.mark, 1), entry.name, wait});
    entry.label = words::Say(lang_, EditText::EditLegendItem, {entry.name, wait});
    entry.byDefault = file.byDefault;
    // The default's saver selects what the default covers, as the button does; its other days
    // are its own entries', which the colours tell apart.
    for (std::size_t day = 0; day < report_.year.size() && day < app::kYearDays; ++day) {
      const std::size_t saver = year_.savers.saverOfDay[day];
      if (file.byDefault ? report_.year[day].entry == analysis::Choice::Default
                         : saver != analysis::YearSavers::kNoSaver && fileOf_[saver] == f)
        entry.days.push_back(day);
    }
    entry.tip =
        words::Say(lang_, EditText::EditLegendTip, {entry.name, entry.tooltip, file.days, wait}) +
        "\n" +
        words::Say(
            lang_,
            file.byDefault ? EditText::EditLegendClickDefault : EditText::EditLegendClickDays,
            {entry.days.size()});
    legend.push_back(std::move(entry));
  }
  legend_ = std::move(legend);
}

std::string EditorModel::DayTip(std::size_t day) const {
  if (day >= app::kYearDays) return {};
  const DayCell cell = Cell(day);
  std::string date = words::DayInWords(lang_, app::DayKeys()[day]);
  if (cell.weekday >= 0)
    date = words::Say(lang_, EditText::EditDayTipWeekday,
                      {date, words::Say(lang_, WeekdayText(cell.weekday))});
  std::string tip;
  if (cell.saver == analysis::YearSavers::kNoSaver) {
    tip = date + "\n" + words::Say(lang_, EditText::EditDayNoSaver);
  } else {
    const analysis::YearSaver& saver = year_.savers.savers[cell.saver];
    const SaverLabel& label = labels_[fileOf_[cell.saver]];
    tip = words::Say(
        lang_, EditText::EditDayTip,
        {date, label.shown, label.tooltip, LegendDetails(lang_, saver.writes),
         words::Say(lang_, cell.dated ? EditText::EditDayTipOwn : EditText::EditDayTipDefault)});
  }
  if (cell.unusable) tip += "\n" + words::Say(lang_, EditText::EditDayTipUnusable);
  if (cell.weekday < 0 && clockYear_ > 0)
    tip += "\n" + words::Say(lang_, EditText::EditDayTipLeapOnly, {clockYear_});
  return tip;
}

std::string EditorModel::DayDescription(std::size_t day) const {
  using words::Say;
  if (day >= app::kYearDays) return {};
  const DayCell cell = Cell(day);
  std::string text;
  if (cell.saver == analysis::YearSavers::kNoSaver) {
    text = Say(lang_, EditText::EditDayNoSaver);
  } else {
    const analysis::YearSaver& saver = year_.savers.savers[cell.saver];
    const WaitShown wait = ShowWait(saver.writes.Timeout());
    text = Say(lang_, EditText::EditDaySaver,
               {labels_[fileOf_[cell.saver]].shown,
                wait.wholeMinutes ? Say(lang_, EditText::EditDayMinutes, {wait.minutes})
                                  : Say(lang_, EditText::EditDaySeconds, {wait.seconds}),
                cell.off ? Say(lang_, words::Text::Off) : Say(lang_, EditText::EditDayOn)});
    if (cell.secure) text += Say(lang_, EditText::EditDaySecure);
    if (!cell.dated) text += Say(lang_, EditText::EditDayByDefault);
  }
  if (cell.unusable) text += Say(lang_, EditText::EditDayUnusable);
  return text;
}

std::string EditorModel::DayName(std::size_t day) const {
  if (day >= app::kYearDays) return {};
  return words::Say(lang_, EditText::EditDayName,
                    {words::DayInWords(lang_, app::DayKeys()[day]), DayDescription(day)});
}

std::string EditorModel::DaysHeading() const {
  const std::vector<std::string>& keys = app::DayKeys();
  std::string days;
  // The selection is in calendar order: a range is as many days as from its first to its last.
  const bool range =
      selection_.size() > 1 && selection_.back() - selection_.front() + 1 == selection_.size();
  if (selection_.size() == 1)
    days = words::DayInWords(lang_, keys[selection_.front()]);
  else if (range)
    days = words::Say(lang_, EditText::EditDayRange,
                      {words::DayInWords(lang_, keys[selection_.front()]),
                       words::DayInWords(lang_, keys[selection_.back()])});
  else
    days = words::Say(lang_, EditText::EditDayCount, {selection_.size()});
  return words::Say(lang_, EditText::EditSelectedDays, {days});
}

std::string EditorModel::Title() const {
  const std::size_t slash = shownPath_.find_last_of("\\/");
  std::string shown = slash == std::string::npos ? shownPath_ : shownPath_.substr(slash + 1);
  if (fileExists_ == false) shown += " " + words::Say(lang_, EditText::EditNewSchedule);
  if (ReadOnly()) shown += " " + words::Say(lang_, EditText::EditReadOnlyTitle);
  return words::Say(lang_, EditText::EditTitle, {shown, dirty_ ? "*" : ""});
}

bool EditorModel::SelectLegendDays(std::size_t item) {
  const std::vector<LegendEntry> legend = Legend();
  if (item >= legend.size() || legend[item].days.empty()) return false;
  selection_ = legend[item].days;
  anchor_ = focus_ = selection_.front();
  return true;
}

std::string EditorModel::WeekdaysNote() const {
  return clockYear_ > 0 ? words::Say(lang_, EditText::EditWeekdaysNote, {clockYear_})
                        : std::string();
}

std::vector<std::string> EditorModel::WeekdayMarks() const {
  std::vector<std::string> marks;
  for (int weekday = 0; weekday < app::kWeekDays; ++weekday) {
    // The name's first character, whole in UTF-8: "S" of "Sun", 日 of 日.
    const std::string name = words::Say(lang_, WeekdayText(weekday));
    std::size_t length = name.empty() ? 0 : 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80)
      ++length;
    marks.push_back(name.substr(0, length));
  }
  return marks;
}

bool EditorModel::SelectDefaultDays() {
  std::vector<std::size_t> days;
  for (std::size_t day = 0; day < report_.year.size() && day < app::kYearDays; ++day)
    if (report_.year[day].entry == analysis::Choice::Default) days.push_back(day);
  if (days.empty()) return false;
  selection_ = std::move(days);
  anchor_ = focus_ = selection_.front();
  return true;
}

std::string EditorModel::LegendText() const {
  std::string joined;
  for (const LegendEntry& entry : Legend()) joined += (joined.empty() ? "" : ",  ") + entry.text;
  return joined.empty() ? joined : words::Say(lang_, EditText::EditSaverLegend, {joined});
}

std::size_t EditorModel::DayOfToday() const {
  return app::DayOfDate(system_.Today()).value_or(today_);
}

bool EditorModel::ClockMoved() {
  if (DayOfToday() == today_) return false;
  Recheck();
  return true;
}

bool EditorModel::Selected(std::size_t day) const {
  return std::binary_search(selection_.begin(), selection_.end(), day);
}

void EditorModel::Select(std::size_t day) {
  anchor_ = std::min(day, app::kYearDays - 1);
  focus_ = anchor_;
  selection_ = {anchor_};
}

void EditorModel::SelectTo(std::size_t day) {
  day = std::min(day, app::kYearDays - 1);
  focus_ = day;
  selection_.clear();
  for (std::size_t d = std::min(anchor_, day); d <= std::max(anchor_, day); ++d)
    selection_.push_back(d);
}

void EditorModel::Toggle(std::size_t day) {
  if (day >= app::kYearDays) return;
  focus_ = day;
  const auto at = std::lower_bound(selection_.begin(), selection_.end(), day);
  if (at != selection_.end() && *at == day) {
    if (selection_.size() > 1) selection_.erase(at);
  } else {
    selection_.insert(at, day);
    anchor_ = day;
  }
}

void EditorModel::Move(int days, bool extend) {
  // From the day under the keyboard: the moving end of a range, or the day alone.
  const long long to = std::clamp(static_cast<long long>(focus_) + days, 0LL,
                                  static_cast<long long>(app::kYearDays) - 1);
  MoveTo(static_cast<std::size_t>(to), extend);
}

void EditorModel::MoveMonth(int months, bool extend) {
  MoveTo(MonthsOn(focus_, months), extend);
}

void EditorModel::MoveTo(std::size_t day, bool extend) {
  if (extend)
    SelectTo(day);
  else
    Select(day);
}

void EditorModel::Press(Key key, bool extend) {
  const platform::LocalDate date = app::DateOfDay(focus_);
  const auto dayOf = [](int month, int day) { return *app::DayOfDate({month, day}); };
  switch (key) {
    case Key::Left:
      return Move(-1, extend);
    case Key::Right:
      return Move(1, extend);
    case Key::Up:
    case Key::PageUp:
      return MoveMonth(-1, extend);
    case Key::Down:
    case Key::PageDown:
      return MoveMonth(1, extend);
    case Key::Home:
      return MoveTo(dayOf(date.month, 1), extend);
    case Key::End:
      return MoveTo(dayOf(date.month, app::kMonthDays[date.month - 1]), extend);
    case Key::YearStart:
      return MoveTo(0, extend);
    case Key::YearEnd:
      return MoveTo(app::kYearDays - 1, extend);
    case Key::Today:
      return MoveTo(today_, extend);
  }
}

void EditorModel::SelectAll() {
  selection_.clear();
  for (std::size_t day = 0; day < app::kYearDays; ++day) selection_.push_back(day);
}

std::optional<std::string_view> EditorModel::OwnValue(std::size_t day) const {
  if (day >= app::kYearDays || !index_.days[day]) return std::nullopt;
  return index_.days[day]->value;
}

EntryFields EditorModel::FieldsOf(std::string_view value) const {
  app::ItemList items;
  app::SplitCommaList(system_.Rules().leadBytes, value, items);
  EntryFields fields;
  if (!items.empty()) fields.file = items[0];
  // As the entry test reads them, by the job's own rule.
  if (items.size() > 1) fields.seconds = app::TimeoutFromItem(items[1]);
  if (items.size() > 2) fields.active = app::ByteFromItem(items[2]) != 0;
  if (items.size() > 3) fields.secure = app::ByteFromItem(items[3]) != 0;
  fields.own = true;
  return fields;
}

app::ScreenSaverEntry EditorModel::EntryOf(const EntryFields& fields) const {
  app::ScreenSaverEntry entry;
  entry.FileName = fields.file;
  entry.Timeout = fields.seconds;
  entry.Active = fields.active ? 1 : 0;
  entry.Secure = fields.secure ? 1 : 0;
  return entry;
}

EntryFields EditorModel::SelectionFields() const {
  return DayFields(anchor_);
}

EntryFields EditorModel::DayFields(std::size_t day) const {
  if (const std::optional<std::string_view> own = OwnValue(day)) return FieldsOf(*own);
  EntryFields fields = DefaultFields();
  fields.own = false;
  return fields;
}

bool EditorModel::Changes(const FieldEdit& edit, const EntryFields& now) const {
  return (edit.file && !SameFile(*edit.file, now.file)) ||
         (edit.seconds && *edit.seconds != now.seconds) ||
         (edit.active && *edit.active != now.active) || (edit.secure && *edit.secure != now.secure);
}

EntryFields EditorModel::Applied(const FieldEdit& edit, EntryFields fields) const {
  if (edit.file && !SameFile(*edit.file, fields.file)) fields.file = *edit.file;
  if (edit.seconds) fields.seconds = *edit.seconds;
  if (edit.active) fields.active = *edit.active;
  if (edit.secure) fields.secure = *edit.secure;
  fields.own = true;
  return fields;
}

SelectionView EditorModel::ViewSelection() const {
  SelectionView view;
  const auto merge = [&](auto& state, const auto& value, auto same) {
    if (view.days == 0)
      state.value = value;
    else if (!state.mixed && !same(state.value, value))
      state = {{}, true};
  };
  const auto equal = [](const auto& a, const auto& b) { return a == b; };
  for (const std::size_t day : selection_) {
    const EntryFields fields = DayFields(day);
    // One file however its name is written: the same saver for SaverPlan.
    merge(view.file, fields.file,
          [&](const std::string& a, const std::string& b) { return SameFile(a, b); });
    merge(view.seconds, fields.seconds, equal);
    merge(view.active, fields.active, equal);
    merge(view.secure, fields.secure, equal);
    if (fields.own) ++view.own;
    ++view.days;
  }
  return view;
}

EditOutcome EditorModel::EditSelection(const FieldEdit& edit, bool typed) {
  if (ReadOnly()) return {};
  // The days that change, grouped by the entry each gets, so that each entry is written once.
  std::vector<std::pair<EntryFields, std::vector<std::string>>> groups;
  std::size_t changed = 0;
  for (const std::size_t day : selection_) {
    const EntryFields now = DayFields(day);
    if (!Changes(edit, now)) continue;
    const EntryFields next = Applied(edit, now);
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const auto& known) { return known.first == next; });
    if (group == groups.end()) group = groups.insert(groups.end(), {next, {}});
    group->second.push_back(app::DayKeys()[day]);
    ++changed;
  }
  // Every value is checked before any is written, so a refusal changes nothing.
  for (const auto& [fields, keys] : groups)
    if (EntryText written = WriteEntryValue(system_.Rules(), EntryOf(fields)); written.failure)
      return Refused(std::move(*written.failure));
  for (const auto& [fields, keys] : groups)
    if (std::optional<Failure> failure = document_->SetDays(keys, EntryOf(fields)))
      return Refused(std::move(*failure));
  // Typed changes of the days' wait, say, run on as one step.
  if (changed) Edited(typed ? 1 : 0);
  return {std::nullopt, changed};
}

std::optional<Failure> EditorModel::SetSelection(const EntryFields& fields) {
  return EditSelection({fields.file, fields.seconds, fields.active, fields.secure}).failure;
}

std::size_t EditorModel::OwnInSelection() const {
  return static_cast<std::size_t>(std::count_if(selection_.begin(), selection_.end(),
                                                [&](std::size_t day) { return OwnValue(day); }));
}

EditOutcome EditorModel::ReturnSelectionToDefault() {
  if (ReadOnly()) return {};
  std::size_t changed = 0;
  for (const std::size_t day : selection_) {
    if (!OwnValue(day)) continue;
    if (std::optional<Failure> failure = document_->RemoveDay(app::DayKeys()[day]))
      return Refused(std::move(*failure));
    ++changed;
  }
  if (changed) Edited();
  SetStatus(changed == 0   ? words::Say(lang_, EditText::EditReturnedNone)
            : changed == 1 ? words::Say(lang_, EditText::EditReturnedOne)
                           : words::Say(lang_, EditText::EditReturnedMany, {changed}));
  return {std::nullopt, changed};
}

EntryFields EditorModel::DefaultFields() const {
  if (index_.defScr) return FieldsOf(index_.defScr->value);
  return {};
}

bool EditorModel::DefaultEnabled() const {
  return index_.defEnabled && app::FlagFromText(index_.defEnabled->value);
}

std::optional<Failure> EditorModel::SetDefault(const EntryFields& fields) {
  return EditDefault({fields.file, fields.seconds, fields.active, fields.secure}).failure;
}

EditOutcome EditorModel::EditDefault(const FieldEdit& edit, bool typed) {
  if (ReadOnly()) return {};
  const EntryFields now = DefaultFields();
  // A default that is not set yet is written whole, whatever its fields read.
  if (index_.defScr && !Changes(edit, now)) return {};
  if (std::optional<Failure> failure = document_->SetDefault(EntryOf(Applied(edit, now))))
    return Refused(std::move(*failure));
  // Set while off, DefScr alone is a default SaverPlan ignores: the same edit switches it on.
  const bool switchedOn = !DefaultEnabled();
  if (switchedOn) document_->SetDefaultEnabled(true);
  Edited(typed ? 2 : 0);
  if (switchedOn) SetStatus(words::Say(lang_, EditText::EditDefaultSwitchedOn));
  return {std::nullopt, 1};
}

EditOutcome EditorModel::TypeMinutes(bool forDefault, std::string_view typed) {
  if (ReadOnly()) return {};
  const std::optional<std::int32_t> minutes = MinutesFromText(typed);
  if (!minutes) return {};
  const SelectionView view = ViewSelection();
  const bool mixed = !forDefault && view.seconds.mixed;
  const std::int32_t seconds = forDefault ? DefaultFields().seconds : view.seconds.value;
  if (*minutes < kMinWaitMinutes || *minutes > kMaxWaitMinutes) {
    // Refused, never made the nearest allowed: the status says the range and what is kept.
    const WaitShown kept = ShowWait(seconds);
    const std::string keptText = mixed ? words::Say(lang_, EditText::EditMinutesKeptMixed)
                                 : kept.wholeMinutes
                                     ? words::Say(lang_, EditText::EditDayMinutes, {kept.minutes})
                                     : words::Say(lang_, EditText::EditDaySeconds, {kept.seconds});
    SetStatus(words::Say(lang_, EditText::EditMinutesOutOfRange,
                         {std::string(typed), kMinWaitMinutes, kMaxWaitMinutes, keptText}));
    return {};
  }
  // The minutes already shown change nothing, which keeps a wait of seconds that are no whole
  // minutes.
  if (!mixed && ShowWait(seconds).minutes == *minutes) return {};
  return forDefault ? EditDefault(FieldEdit::Seconds(*minutes * 60), true)
                    : EditSelection(FieldEdit::Seconds(*minutes * 60), true);
}

void EditorModel::SetDefaultEnabled(bool enabled) {
  if (ReadOnly() || enabled == DefaultEnabled()) return;
  document_->SetDefaultEnabled(enabled);
  Edited();
}

void EditorModel::MarkSaved() {
  savedBytes_ = Bytes();
  dirty_ = false;
  onDisk_ = false;
  TakeFindings();
}

EditOutcome EditorModel::Refused(Failure failure) {
  SetStatus(Describe(lang_, failure));
  return {std::move(failure), 0};
}

void EditorModel::Edited(int run) {
  SetStatus("");
  Recheck();
  history_.Record(State(), run);
}

DocumentState EditorModel::State() const {
  return {Bytes(), document_->RemovedCopies(), selection_, anchor_};
}

void EditorModel::Restore(DocumentState state) {
  document_ = document_->Reread(state.bytes, std::move(state.removed));
  selection_ = std::move(state.selection);
  anchor_ = state.anchor;
  SetStatus("");
  Recheck();
}

bool EditorModel::Undo() {
  if (!history_.CanUndo()) return false;
  Restore(history_.Undo());
  return true;
}

bool EditorModel::Redo() {
  if (!history_.CanRedo()) return false;
  Restore(history_.Redo());
  return true;
}

void EditorModel::Copy() {
  clip_ = DayFields(anchor_);
}

EditOutcome EditorModel::Paste() {
  if (!clip_) return {};
  if (!clip_->own) return ReturnSelectionToDefault();
  // Every selected day gets the entry as its own: a day on the default whose values are the same
  // still gets it, so that it keeps it when the default changes or is switched off.
  const FieldEdit whole{clip_->file, clip_->seconds, clip_->active, clip_->secure};
  std::vector<std::string> keys;
  for (const std::size_t day : selection_) {
    const EntryFields now = DayFields(day);
    if (!now.own || Changes(whole, now)) keys.push_back(app::DayKeys()[day]);
  }
  if (keys.empty()) return {};
  const app::ScreenSaverEntry entry = EntryOf(*clip_);
  if (EntryText written = WriteEntryValue(system_.Rules(), entry); written.failure)
    return Refused(std::move(*written.failure));
  if (std::optional<Failure> failure = document_->SetDays(keys, entry))
    return Refused(std::move(*failure));
  Edited();
  return {std::nullopt, keys.size()};
}

std::string EditorModel::OwnershipText() const {
  using words::Say;
  const SelectionView view = ViewSelection();
  // A day on no entry of its own where the default does not apply: SaverPlan changes nothing.
  const auto nothing = [&](std::size_t day) {
    return day < report_.year.size() && report_.year[day].entry == analysis::Choice::None;
  };
  const bool allNothing =
      view.NoneOwn() && std::all_of(selection_.begin(), selection_.end(), nothing);
  if (view.days == 1)
    return words::Say(lang_, view.own     ? EditText::EditDayOwn
                             : allNothing ? EditText::EditDayNothing
                                          : EditText::EditDayDefault);
  if (allNothing) return words::Say(lang_, EditText::EditDaysNothing, {view.days});
  if (view.AllOwn()) return words::Say(lang_, EditText::EditDaysAllOwn, {view.days});
  if (view.NoneOwn()) return words::Say(lang_, EditText::EditDaysNoneOwn, {view.days});
  return words::Say(lang_, EditText::EditDaysSomeOwn, {view.own, view.days});
}

// ---- Saving

SaveStep EditorModel::BeginSave() {
  asked_ = Asked::Nothing;
  if (openFailed_) {
    SetStatus(words::Say(lang_, EditText::EditNotSavedOverUnopened));
    return {SaveAction::Refuse, status_, false};
  }
  return NextSaveStep();
}

SaveStep EditorModel::NextSaveStep() {
  if (document_->Converted() && !conversionTold_) {
    asked_ = Asked::Conversion;
    return {SaveAction::AskConversion, DescribeConversion(lang_, document_->Form()), false};
  }
  // Those not told yet: an undo may have put copies back, and a later edit removed others.
  std::string told;
  for (const RemovedCopy& copy : document_->RemovedCopies())
    if (std::find(toldCopies_.begin(), toldCopies_.end(), copy) == toldCopies_.end())
      told += Describe(lang_, copy, system_.Rules()) + "\n";
  if (!told.empty()) {
    asked_ = Asked::RemovedCopies;
    return {SaveAction::AskRemovedCopies, told, false};
  }
  asked_ = Asked::Nothing;
  return {SaveAction::Write, {}, false};
}

SaveStep EditorModel::Answer(bool ok) {
  const Asked asked = std::exchange(asked_, Asked::Nothing);
  if (!ok) return {SaveAction::Cancelled, {}, false};
  switch (asked) {
    case Asked::Conversion:
      conversionTold_ = true;
      return NextSaveStep();
    case Asked::RemovedCopies:
      for (const RemovedCopy& copy : document_->RemovedCopies())
        if (std::find(toldCopies_.begin(), toldCopies_.end(), copy) == toldCopies_.end())
          toldCopies_.push_back(copy);
      return NextSaveStep();
    case Asked::DropEdits:
      return {SaveAction::Reload, {}, false};
    case Asked::Nothing:
    case Asked::ChangedOnDisk:
      break;
  }
  return {SaveAction::Cancelled, {}, false};
}

SaveStep EditorModel::AnswerChangedOnDisk(ChangedAnswer answer) {
  if (std::exchange(asked_, Asked::Nothing) != Asked::ChangedOnDisk)
    return {SaveAction::Cancelled, {}, false};
  switch (answer) {
    case ChangedAnswer::Overwrite:
      return {SaveAction::Write, {}, true};
    case ChangedAnswer::Reload:
      if (!dirty_) return {SaveAction::Reload, {}, false};
      asked_ = Asked::DropEdits;
      return {SaveAction::AskDropEdits,
              words::Say(lang_, EditText::EditAskDropEdits, {shownPath_})};
    case ChangedAnswer::Cancel:
      break;
  }
  return {SaveAction::Cancelled, {}, false};
}

SaveStep EditorModel::Written(const std::optional<platform::SaveFailure>& failure,
                              const std::optional<platform::FileStamp>& stampNow,
                              std::string_view reason) {
  if (!failure) {
    stamp_ = stampNow;
    fileExists_ = true;
    MarkSaved();
    SetStatus(words::Say(lang_, EditText::EditSaved, {shownPath_}));
    return {SaveAction::Done, status_, false};
  }
  if (failure->problem == platform::SaveProblem::ChangedOnDisk) {
    asked_ = Asked::ChangedOnDisk;
    return {SaveAction::AskChangedOnDisk,
            words::Say(lang_, EditText::EditAskChangedOnDisk, {shownPath_})};
  }
  SetStatus(Describe(lang_, *failure, shownPath_, reason));
  return {SaveAction::Failed, status_, false};
}

SaveStep EditorModel::Reloaded(const std::optional<std::string>& bytes,
                               const std::optional<platform::FileStamp>& stamp) {
  if (!Open(bytes, stamp)) SetStatus(words::Say(lang_, EditText::EditReloaded, {shownPath_}));
  return {SaveAction::Reopened, status_, false};
}

DayCell EditorModel::Cell(std::size_t day) const {
  DayCell cell;
  if (const std::optional<int> weekday = app::WeekdayOf(clockYear_, day)) {
    cell.weekday = *weekday;
    cell.weekend = *weekday == 0 || *weekday == app::kWeekDays - 1;
  }
  if (day >= report_.year.size()) return cell;
  const analysis::DayPlan& plan = report_.year[day];
  cell.saver = day < year_.savers.saverOfDay.size() ? year_.savers.saverOfDay[day]
                                                    : analysis::YearSavers::kNoSaver;
  if (cell.saver != analysis::YearSavers::kNoSaver) {
    const analysis::YearSaver& saver = year_.savers.savers[cell.saver];
    const SaverFile& file = files_[fileOf_[cell.saver]];
    cell.mark = saver.mark;
    cell.colour = file.letter % analysis::kPaletteSize;
    cell.off = saver.writes.Active() == 0;
    cell.secure = saver.writes[analysis::Setting::Secure].text != "0";
    cell.otherWait = saver.writes.Timeout() != file.usualSeconds;
  }
  cell.dated = plan.entry == analysis::Choice::Dated;
  cell.unusable = static_cast<bool>(plan.unusable);
  return cell;
}

std::optional<std::size_t> EditorModel::DayOfFinding(const analysis::Finding& finding) const {
  if (finding.line == 0 || finding.key.empty()) return std::nullopt;
  return app::DayOfKey(finding.key);
}

}  // namespace edit

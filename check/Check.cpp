#include "check/Check.h"

#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "app/Choice.h"
#include "app/DateKey.h"
#include "app/Numbers.h"
#include "app/SchedulePath.h"
#include "app/Unit1.h"
#include "check/Diagnose.h"
#include "check/Paths.h"
#include "check/RecordingSystem.h"
#include "platform/IniFile.h"
#include "utils/zavMoreUtils2003.h"

namespace check {

namespace {

using platform::FileTestResult;

std::string Folder(const platform::LeadByteSet& leads, const std::string& path) {
  const std::size_t delimiter = platform::LastDelimiter(leads, path, "\\:");
  return delimiter == std::string::npos ? std::string() : path.substr(0, delimiter + 1);
}

std::string Line(std::size_t number) {
  return "line " + std::to_string(number);
}

// What SetScreenSaver writes for an entry, found by running it on the recording system.
class WritesOf {
 public:
  explicit WritesOf(RecordingSystem& system) : system_(system) {}
  Writes operator()(const app::ScreenSaverEntry& entry) {
    const auto key = std::tie(entry.FileName, entry.Timeout, entry.Active, entry.Secure);
    const auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    utils::SetScreenSaver(system_, entry.FileName, entry.Secure, entry.Timeout, entry.Active);
    const Writes writes = system_.TakeWrites().value_or(Writes{});
    known_.emplace(std::make_tuple(entry.FileName, entry.Timeout, entry.Active, entry.Secure),
                   writes);
    return writes;
  }

 private:
  RecordingSystem& system_;
  std::map<std::tuple<std::string, std::int32_t, std::uint8_t, std::uint8_t>, Writes> known_;
};

// The entry that a choice applies; none for Choice::None.
const app::ScreenSaverEntry* EntryOf(EntryKind choice, const app::ScreenSaverEntry& dated,
                                     const app::ScreenSaverEntry& fallback) {
  switch (choice) {
    case EntryKind::Dated:
      return &dated;
    case EntryKind::Default:
      return &fallback;
    case EntryKind::None:
      break;
  }
  return nullptr;
}

// Tells why the day's entry does or does not apply.
std::vector<std::string> Explain(platform::System& system, const ScheduleIndex& index,
                                 const DayPlan& day, std::string_view key) {
  const platform::ToUtf8Fn u = system.Rules().toUtf8;
  std::vector<std::string> why;
  const std::optional<std::size_t> slot = DayIndex(key);
  const Located* dated = slot && index.days[*slot] ? &*index.days[*slot] : nullptr;
  if (!index.scheduleLine) {
    why.push_back("There is no [Schedule] section, so no day has an entry of its own.");
  } else if (!dated) {
    why.push_back("[Schedule] (" + Line(index.scheduleLine) + ") has no key " + std::string(key) +
                  ".");
  } else if (day.entry == EntryKind::Dated) {
    why.push_back("Key " + std::string(key) + " on " + Line(dated->line) +
                  " is usable, so the day's own entry applies.");
    return why;
  } else {
    why.push_back("Key " + std::string(key) + " on " + Line(dated->line) +
                  " cannot be used: " + day.flag + ".");
  }

  if (!index.defEnabled) {
    why.push_back("[OPTION] has no DefEnabled, so the default entry is off.");
  } else {
    why.push_back("DefEnabled=" + u(index.defEnabled->value) + " (" + Line(index.defEnabled->line) +
                  ") turns the default entry " +
                  (app::FlagFromText(index.defEnabled->value) ? "on." : "off."));
  }
  if (!index.defScr) {
    why.push_back("There is no DefScr in [OPTION], so there is no default entry.");
  } else if (day.entry == EntryKind::Default) {
    why.push_back("DefScr (" + Line(index.defScr->line) +
                  ") is usable, so the default entry applies.");
  } else if (const EntryVerdict verdict = ExamineEntry(system, index.defScr->value);
             !verdict.usable) {
    why.push_back("DefScr (" + Line(index.defScr->line) + ") cannot be used: " + verdict.reason +
                  ".");
  }
  if (day.entry == EntryKind::None) why.push_back("So SaverPlan changes nothing on this day.");
  return why;
}

const char* PolicyOverrides(const std::string& name) {
  if (name == "SCRNSAVE.EXE") return "the screen-saver file";
  if (name == "ScreenSaveActive") return "the on/off state";
  if (name == "ScreenSaverIsSecure") return "the password on resume (secure)";
  return "the time-out";
}

std::string WrittenValue(const std::string& name, const DayPlan& day) {
  if (day.entry == EntryKind::None) return "nothing (no entry applies on " + day.key + ")";
  if (name == "SCRNSAVE.EXE") return "\"" + day.writes.scrnsave + "\"";
  if (name == "ScreenSaveActive") return std::to_string(day.writes.active);
  if (name == "ScreenSaverIsSecure") return day.writes.secure;
  return std::to_string(day.writes.timeout);
}

// Why there is no schedule, with what stands beside it in its place: a name that Explorer's hidden
// extensions doubled, the sample never renamed, or another file whose name begins "Schedule".
std::string NoScheduleReason(const platform::TextRules& rules, const CheckRequest& request) {
  const platform::ToUtf8Fn u = rules.toUtf8;
  const std::string schedule = u(request.scheduleFile);
  const std::string folder = Folder(rules.leadBytes, request.scheduleFile);
  const auto named = [&](const char* name) -> const std::string* {
    for (const std::string& beside : request.besides)
      if (SamePath(rules.upper, beside, name)) return &beside;
    return nullptr;
  };
  if (const std::string* doubled = named("Schedule.txt.txt"))
    return "There is no schedule " + schedule + ", but there is " + u(*doubled) +
           " beside it: Windows hid the extension .txt, so the name typed as Schedule.txt became " +
           u(*doubled) + ". Rename it with the command: ren \"" + u(folder + *doubled) +
           "\" Schedule.txt";
  if (const std::string* sample = named("Schedule.example.txt"))
    return "There is no schedule " + schedule + ", but there is the sample " + u(*sample) +
           " beside it, which does nothing until it is copied or renamed. Make your schedule "
           "from it with the command: copy \"" +
           u(folder + *sample) + "\" \"" + schedule + "\"";
  for (const std::string& beside : request.besides)
    if (!SamePath(rules.upper, beside, "Schedule.txt"))
      return "There is no schedule " + schedule + ", but there is " + u(beside) +
             " beside it; SaverPlan reads only a file named Schedule.txt. If it is your schedule, "
             "rename it with the command: ren \"" +
             u(folder + beside) + "\" Schedule.txt";
  return "There is no schedule " + schedule + ".";
}

}  // namespace

Report CheckSchedule(platform::System& system, const CheckRequest& request) {
  const platform::TextRules& rules = system.Rules();
  const platform::ToUtf8Fn u = rules.toUtf8;
  Report report;
  report.schedule = u(request.scheduleFile);
  switch (system.FileTest(request.scheduleFile)) {
    case FileTestResult::Present:
      break;
    case FileTestResult::NotFound:
      throw CannotCheck("no-schedule", NoScheduleReason(rules, request));
    case FileTestResult::Folder:
      throw CannotCheck("schedule-is-folder",
                        report.schedule +
                            " is a folder, not a file, so SaverPlan reads no schedule and changes "
                            "nothing. Remove or rename the folder, and save your schedule as the "
                            "file " +
                            report.schedule + ".");
    case FileTestResult::NoDosDate:
      throw CannotCheck(
          "schedule-before-1980",
          report.schedule + " was last written before 1980; SaverPlan does not read such a file.");
  }

  // SaverPlan's job, as a SaverPlan.exe beside the schedule would run it on the day.
  const std::string folder = Folder(rules.leadBytes, request.scheduleFile);
  const std::string module = folder + "SaverPlan.exe";
  RecordingSystem recording(system, module, request.date,
                            app::SchedulePath(rules.leadBytes, module), request.scheduleFile);
  app::TForm1 form(recording);
  form.FormActivate(&form);  // may raise the reader's open failure
  const std::optional<Writes> written = recording.TakeWrites();

  const std::string key = app::DateKey(request.date);
  DayPlan& day = report.day;
  day.key = key;
  day.entry = app::ChooseEntry(form.DatedValidFlag(), form.DefaultUsableFlag());
  if (const app::ScreenSaverEntry* applied = EntryOf(day.entry, form.Dated(), form.Default())) {
    day.fileName = u(applied->FileName);
    day.writes = written.value_or(Writes{});
    day.writes.scrnsave = u(day.writes.scrnsave);
  }

  // The values every day reads, found by the reader's own lookup in the bytes the job read.
  const platform::MemIniFile store(recording.TakeScheduleText(), rules);
  const ScheduleIndex index = IndexSchedule(store);
  Diagnosis diagnosis = Diagnose(recording, store, index);
  std::vector<Problem>& problems = diagnosis.problems;
  report.warnings = std::move(diagnosis.warnings);
  if (request.today) report.todayKey = app::DateKey(*request.today);
  if (const std::optional<std::size_t> slot = DayIndex(key);
      slot && index.days[*slot] && day.entry != EntryKind::Dated)
    day.flag = ExamineEntry(recording, index.days[*slot]->value).reason;
  report.why = Explain(recording, index, day, key);

  // Policies first: they are problems of no line.
  report.policies = request.policies;
  for (const Policy& policy : request.policies)
    report.problems.push_back({0, InfoOf(ProblemKind::Policy).name, "",
                               "A policy sets " + policy.name + " to \"" + policy.value +
                                   "\"; it takes precedence over " + PolicyOverrides(policy.name) +
                                   " that SaverPlan writes: " + WrittenValue(policy.name, day) +
                                   ".",
                               InfoOf(ProblemKind::Policy).fix});
  report.problems.insert(report.problems.end(), std::make_move_iterator(problems.begin()),
                         std::make_move_iterator(problems.end()));

  if (system.FileTest(module) != FileTestResult::Present)
    report.notes.push_back("SaverPlan.exe is not in " + u(folder) +
                           ", so this schedule is not the one it reads.");
  report.task = request.task;
  report.taskHistory = request.taskHistory;
  // Both are UTF-8 here, where only ASCII letters can be folded without the code page.
  if (report.task.registered && report.task.program &&
      !SamePath(platform::AsciiUpper, *report.task.program, u(module)))
    report.notes.push_back("The task \"SaverPlan\" starts " + *report.task.program +
                           ", not the SaverPlan.exe beside this schedule.");

  if (request.readNow) {
    // Through the recording system: it lets reads through and records any write.
    report.now = ReadNowSettings(recording, request.activeSource);
    EffectContext context;
    context.today = request.clock && request.clock->month == request.date.month &&
                    request.clock->day == request.date.day;
    context.policies = &report.policies;
    context.task = &report.task;
    context.history = &report.taskHistory;
    context.clock = request.clock;
    context.scheduleWritten = recording.LastWriteTime(request.scheduleFile);
    report.effect = CompareWithNow(*report.now, day, context);
  }

  if (request.year) {
    // Each day as the job decides it: the day's own value found by the same lookup, tested by the
    // same entry test, and the same choice against the default entry as the job left it.
    WritesOf writesOf(recording);
    const std::vector<std::string>& keys = LeapYearKeys();
    report.year.reserve(keys.size());
    app::ItemList items;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      DayPlan plan;
      plan.key = keys[i];
      app::ScreenSaverEntry dated;
      const std::optional<Located>& own = index.days[i];
      const std::uint8_t datedValid =
          own && app::EntryTest(recording, std::string(own->value), dated, items) ? 1 : 0;
      if (own && datedValid != 1) plan.flag = ExamineEntry(recording, own->value).reason;
      plan.entry = app::ChooseEntry(datedValid, form.DefaultUsableFlag());
      if (const app::ScreenSaverEntry* chosen = EntryOf(plan.entry, dated, form.Default())) {
        plan.fileName = u(chosen->FileName);
        plan.writes = writesOf(*chosen);
      }
      plan.writes.scrnsave = u(plan.writes.scrnsave);
      report.year.push_back(std::move(plan));
    }
  }
  return report;
}

}  // namespace check

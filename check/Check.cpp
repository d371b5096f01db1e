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
#include "check/Texts.h"
#include "platform/IniFile.h"
#include "utils/zavMoreUtils2003.h"

namespace check {

namespace {

using platform::FileTestResult;

std::string Number(std::size_t number) {
  return std::to_string(number);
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
    why.push_back(Say(Text::WhyNoScheduleSection));
  } else if (!dated) {
    why.push_back(Say(Text::WhyNoKey, {Number(index.scheduleLine), key}));
  } else if (day.entry == EntryKind::Dated) {
    why.push_back(Say(Text::WhyKeyUsable, {key, Number(dated->line)}));
    return why;
  } else {
    why.push_back(Say(Text::WhyKeyUnusable, {key, Number(dated->line), day.flag}));
  }

  if (!index.defEnabled) {
    why.push_back(Say(Text::WhyNoDefEnabled));
  } else {
    why.push_back(Say(
        app::FlagFromText(index.defEnabled->value) ? Text::WhyDefEnabledOn : Text::WhyDefEnabledOff,
        {u(index.defEnabled->value), Number(index.defEnabled->line)}));
  }
  if (!index.defScr) {
    why.push_back(Say(Text::WhyNoDefScr));
  } else if (day.entry == EntryKind::Default) {
    why.push_back(Say(Text::WhyDefScrUsable, {Number(index.defScr->line)}));
  } else if (const EntryVerdict verdict = ExamineEntry(system, index.defScr->value);
             !verdict.usable) {
    why.push_back(Say(Text::WhyDefScrUnusable, {Number(index.defScr->line), verdict.reason}));
  }
  if (day.entry == EntryKind::None) why.push_back(Say(Text::WhyChangesNothing));
  return why;
}

// The sentence for a policy of `name`: what it takes precedence over.
Text PolicyText(const std::string& name) {
  if (name == "SCRNSAVE.EXE") return Text::PolicyScrnsave;
  if (name == "ScreenSaveActive") return Text::PolicyActive;
  if (name == "ScreenSaverIsSecure") return Text::PolicySecure;
  return Text::PolicyTimeout;
}

std::string WrittenValue(const std::string& name, const DayPlan& day) {
  if (day.entry == EntryKind::None) return Say(Text::WrittenNothing, {day.key});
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
  const std::string folder = app::FolderOf(rules.leadBytes, request.scheduleFile);
  const auto named = [&](const char* name) -> const std::string* {
    for (const std::string& beside : request.besides)
      if (SamePath(rules.upper, beside, name)) return &beside;
    return nullptr;
  };
  if (const std::string* doubled = named("Schedule.txt.txt"))
    return Say(Text::NoScheduleDoubled, {schedule, u(*doubled), u(folder + *doubled)});
  // The download's two samples, the one in the report's language first.
  const bool japanese = Language() == Lang::Ja;
  for (const char* name : {japanese ? "Schedule.example-ja.txt" : "Schedule.example.txt",
                           japanese ? "Schedule.example.txt" : "Schedule.example-ja.txt"})
    if (const std::string* sample = named(name))
      return Say(Text::NoScheduleSample, {schedule, u(*sample), u(folder + *sample)});
  for (const std::string& beside : request.besides)
    if (!SamePath(rules.upper, beside, "Schedule.txt"))
      return Say(Text::NoScheduleOther, {schedule, u(beside), u(folder + beside)});
  return Say(Text::NoSchedule, {schedule});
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
      throw CannotCheck("schedule-is-folder", Say(Text::ScheduleIsFolder, {report.schedule}));
    case FileTestResult::NoDosDate:
      throw CannotCheck("schedule-before-1980", Say(Text::ScheduleBefore1980, {report.schedule}));
  }

  // SaverPlan's job, as a SaverPlan.exe beside the schedule would run it on the day.
  const std::string folder = app::FolderOf(rules.leadBytes, request.scheduleFile);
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
    report.problems.push_back(
        {0, InfoOf(ProblemKind::Policy).name, "",
         Say(PolicyText(policy.name), {policy.value, WrittenValue(policy.name, day)}),
         Say(InfoOf(ProblemKind::Policy).fix)});
  report.problems.insert(report.problems.end(), std::make_move_iterator(problems.begin()),
                         std::make_move_iterator(problems.end()));

  if (system.FileTest(module) != FileTestResult::Present)
    report.notes.push_back(Say(Text::NoteNoSaverPlan, {u(folder)}));
  report.task = request.task;
  report.taskHistory = request.taskHistory;
  // Both are UTF-8 here, where only ASCII letters can be folded without the code page.
  if (report.task.registered && report.task.program &&
      !SamePath(platform::AsciiUpper, *report.task.program, u(module)))
    report.notes.push_back(Say(Text::NoteTaskElsewhere, {*report.task.program}));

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

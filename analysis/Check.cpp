#include "analysis/Check.h"

#include <iterator>
#include <map>
#include <optional>
#include <tuple>

#include "analysis/Diagnose.h"
#include "analysis/Paths.h"
#include "analysis/RecordingSystem.h"
#include "app/Calendar.h"
#include "app/Choice.h"
#include "app/Numbers.h"
#include "app/SchedulePath.h"
#include "app/Unit1.h"
#include "platform/IniFile.h"
#include "utils/zavMoreUtils2003.h"

namespace analysis {

namespace {

using platform::FileTestResult;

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

// Why the day's entry does or does not apply, step by step.
std::vector<Why> Explain(platform::System& system, const ScheduleIndex& index, const DayPlan& day,
                         std::string_view key) {
  std::vector<Why> why;
  const auto step = [&why](WhyKind kind, std::size_t line = 0) {
    why.push_back({kind, line, {}, {}, {}});
    return &why.back();
  };
  const std::optional<std::size_t> slot = app::DayOfKey(key);
  const Located* dated = slot && index.days[*slot] ? &*index.days[*slot] : nullptr;
  if (!index.scheduleLine) {
    step(WhyKind::NoScheduleSection);
  } else if (!dated) {
    step(WhyKind::NoKey, index.scheduleLine)->key = key;
  } else if (day.entry == Choice::Dated) {
    step(WhyKind::KeyUsable, dated->line)->key = key;
    return why;
  } else {
    Why* unusable = step(WhyKind::KeyUnusable, dated->line);
    unusable->key = key;
    unusable->fault = day.unusable;
  }

  if (!index.defEnabled) {
    step(WhyKind::NoDefEnabled);
  } else {
    step(
        app::FlagFromText(index.defEnabled->value) ? WhyKind::DefEnabledOn : WhyKind::DefEnabledOff,
        index.defEnabled->line)
        ->value = system.Rules().toUtf8(index.defEnabled->value);
  }
  if (!index.defScr) {
    step(WhyKind::NoDefScr);
  } else if (day.entry == Choice::Default) {
    step(WhyKind::DefScrUsable, index.defScr->line);
  } else if (const EntryVerdict verdict = ExamineEntry(system, index.defScr->value);
             !verdict.usable) {
    step(WhyKind::DefScrUnusable, index.defScr->line)->fault = verdict.fault;
  }
  if (day.entry == Choice::None) step(WhyKind::ChangesNothing);
  return why;
}

// What stands beside a schedule that is not found in its place: a name that Explorer's hidden
// extensions doubled, the samples never renamed, or another file whose name begins "Schedule".
InPlace InPlaceOf(const platform::TextRules& rules, const CheckRequest& request) {
  const platform::ToUtf8Fn u = rules.toUtf8;
  InPlace in;
  in.folder = u(app::FolderOf(rules.leadBytes, request.scheduleFile));
  const auto named = [&](const char* name) -> std::optional<std::string> {
    for (const std::string& beside : request.besides)
      if (SamePath(rules.upper, beside, name)) return u(beside);
    return std::nullopt;
  };
  in.doubled = named("Schedule.txt.txt");
  in.sample = named("Schedule.example.txt");
  in.sampleJa = named("Schedule.example-ja.txt");
  for (const std::string& beside : request.besides)
    if (!SamePath(rules.upper, beside, "Schedule.txt")) {
      in.other = u(beside);
      break;
    }
  return in;
}

// The stable name of why a check cannot run.
const char* KindName(NoScheduleKind why) {
  switch (why) {
    case NoScheduleKind::NoSchedule:
      return "no-schedule";
    case NoScheduleKind::ScheduleIsFolder:
      return "schedule-is-folder";
    case NoScheduleKind::ScheduleBefore1980:
      break;
  }
  return "schedule-before-1980";
}

// The check cannot run when the schedule fails the file test: say what stands in its place.
void ExpectSchedule(platform::System& system, const CheckRequest& request) {
  const std::string schedule = system.Rules().toUtf8(request.scheduleFile);
  switch (system.FileTest(request.scheduleFile)) {
    case FileTestResult::Present:
      return;
    case FileTestResult::NotFound:
      throw CannotCheck(NoScheduleKind::NoSchedule, schedule, InPlaceOf(system.Rules(), request));
    case FileTestResult::Folder:
      throw CannotCheck(NoScheduleKind::ScheduleIsFolder, schedule);
    case FileTestResult::NoDosDate:
      throw CannotCheck(NoScheduleKind::ScheduleBefore1980, schedule);
  }
}

// The day as SaverPlan's job decides it, from what the job did on the recording system.
DayPlan PlanDay(RecordingSystem& recording, const app::TForm1& form, std::string key) {
  const platform::ToUtf8Fn u = recording.Rules().toUtf8;
  const std::optional<Writes> written = recording.TakeWrites();
  DayPlan day;
  day.key = std::move(key);
  day.entry = app::ChooseEntry(form.DatedValidFlag(), form.DefaultUsableFlag());
  if (const app::ScreenSaverEntry* applied =
          app::ChosenEntry(day.entry, form.Dated(), form.Default())) {
    day.fileName = u(applied->FileName);
    day.writes = written.value_or(Writes{});
    WrittenInUtf8(day.writes, u);
  }
  return day;
}

// The policies as problems of no line, each with what it takes precedence over on the day:
// nothing where no entry applies.
void AddPolicyProblems(Report& report) {
  const DayPlan& day = report.day;
  for (const Policy& policy : report.policies) {
    Finding finding;
    finding.kind = ProblemKind::Policy;
    finding.message = Message::Policy;
    finding.values = {policy.value, day.key};
    finding.setting = policy.setting;
    if (day.entry != Choice::None) finding.written = day.writes[policy.setting];
    report.problems.push_back(std::move(finding));
  }
}

// Set-up notes that are no problems: no SaverPlan.exe beside the schedule, or a task that starts
// another one.
void AddNotes(platform::System& system, Report& report, const std::string& module) {
  const platform::TextRules& rules = system.Rules();
  if (system.FileTest(module) != FileTestResult::Present)
    report.notes.push_back(
        {NoteKind::NoSaverPlanBeside, rules.toUtf8(app::FolderOf(rules.leadBytes, module))});
  // Both are UTF-8 here, where only ASCII letters can be folded without the code page.
  if (report.task.registered && report.task.program &&
      !SamePath(platform::AsciiUpper, *report.task.program, rules.toUtf8(module)))
    report.notes.push_back({NoteKind::TaskStartsAnother, *report.task.program});
}

// The settings as they stand, read through the recording system (it lets reads through and
// records any write), against the day's writes when the day is today.
void CompareNow(RecordingSystem& recording, const CheckRequest& request, Report& report) {
  report.now = ReadNowSettings(recording, request.activeSource);
  EffectContext context;
  context.today = request.clock && request.clock->month == request.date.month &&
                  request.clock->day == request.date.day;
  context.policies = &report.policies;
  context.task = &report.task;
  context.history = &report.taskHistory;
  context.clock = request.clock;
  context.scheduleWritten = recording.LastWriteTime(request.scheduleFile);
  context.saverPlanJustRan = request.saverPlanJustRan;
  report.effect = CompareWithNow(*report.now, report.day, context);
}

// Each day of the year as the job decides it: the day's own value found by the same lookup,
// tested by the same entry test, and the job's own choice against the default entry as the job
// left it.
std::vector<DayPlan> PlanYear(RecordingSystem& recording, const app::TForm1& form,
                              const ScheduleIndex& index) {
  const platform::ToUtf8Fn u = recording.Rules().toUtf8;
  WritesOf writesOf(recording);
  const std::vector<std::string>& keys = app::DayKeys();
  std::vector<DayPlan> year;
  year.reserve(keys.size());
  app::ItemList items;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    DayPlan plan;
    plan.key = keys[i];
    app::ScreenSaverEntry dated;
    const std::optional<Located>& own = index.days[i];
    const std::uint8_t datedValid =
        own && app::EntryTest(recording, std::string(own->value), dated, items) ? 1 : 0;
    if (own && datedValid != 1) plan.unusable = ExamineEntry(recording, own->value).fault;
    plan.entry = app::ChooseEntry(datedValid, form.DefaultUsableFlag());
    if (const app::ScreenSaverEntry* chosen = app::ChosenEntry(plan.entry, dated, form.Default())) {
      plan.fileName = u(chosen->FileName);
      plan.writes = writesOf(*chosen);
    }
    WrittenInUtf8(plan.writes, u);
    year.push_back(std::move(plan));
  }
  return year;
}

}  // namespace

CannotCheck::CannotCheck(NoScheduleKind why, std::string schedule, InPlace inPlace)
    : Failure(KindName(why)),
      why_(why),
      schedule_(std::move(schedule)),
      inPlace_(std::move(inPlace)) {}

const char* CannotCheck::Kind() const {
  return KindName(why_);
}

Report CheckSchedule(platform::System& system, const CheckRequest& request) {
  ExpectSchedule(system, request);
  const platform::TextRules& rules = system.Rules();
  Report report;
  report.schedule = rules.toUtf8(request.scheduleFile);
  if (request.clock) report.todayKey = app::DateKey({request.clock->month, request.clock->day});

  // SaverPlan's job, as a SaverPlan.exe beside the schedule would run it on the day.
  const std::string module = app::FolderOf(rules.leadBytes, request.scheduleFile) + "SaverPlan.exe";
  RecordingSystem recording(system, module, request.date,
                            app::SchedulePath(rules.leadBytes, module), request.scheduleFile);
  app::TForm1 form(recording);
  form.FormActivate(&form);  // may raise the reader's open failure
  report.day = PlanDay(recording, form, app::DateKey(request.date));
  DayPlan& day = report.day;

  // The values every day reads, found by the reader's own lookup in the bytes the job read.
  std::string read = recording.TakeScheduleText();
  std::optional<platform::MemIniFile> parsed;
  if (!request.parsed ||
      request.parsed->Text() != std::string_view(read).substr(0, read.find('\0')))
    parsed.emplace(std::move(read), rules);
  const platform::MemIniFile& store = parsed ? *parsed : *request.parsed;
  const ScheduleIndex index = IndexSchedule(store);
  if (const std::optional<std::size_t> slot = app::DayOfKey(day.key);
      slot && index.days[*slot] && day.entry != Choice::Dated)
    day.unusable = ExamineEntry(recording, index.days[*slot]->value).fault;
  report.why = Explain(recording, index, day, day.key);

  // Policies first: they are problems of no line.
  report.policies = request.policies;
  AddPolicyProblems(report);
  Diagnosis diagnosis = Diagnose(recording, store, index);
  report.problems.insert(report.problems.end(), std::make_move_iterator(diagnosis.problems.begin()),
                         std::make_move_iterator(diagnosis.problems.end()));
  report.warnings = std::move(diagnosis.warnings);

  report.task = request.task;
  report.firstStart = request.firstStart;
  report.taskHistory = request.taskHistory;
  AddNotes(recording, report, module);
  if (request.readNow) CompareNow(recording, request, report);
  if (request.year) report.year = PlanYear(recording, form, index);
  return report;
}

}  // namespace analysis

// SaverPlanEdit's model: the selection, the fields it shows, edits through the document, and the
// checker's year and findings on the bytes as they would be saved, against a fake system.
#include "edit/EditorModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FakeSystem.h"
#include "analysis/Check.h"
#include "analysis/Plan.h"
#include "app/Calendar.h"
#include "app/Numbers.h"
#include "app/Unit1.h"
#include "edit/DocumentTexts.h"
#include "edit/EditTexts.h"
#include "edit/ProgramHead.h"
#include "platform/IniFile.h"
#include "words/Findings.h"
#include "words/Words.h"

namespace edit {
namespace {

using namespace std::string_literals;

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

std::optional<std::string> AsciiOnly(std::string_view utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  return std::string(utf8);
}

std::size_t Day(const char* key) {
  return *app::DayOfKey(key);
}

class EditorModelTest : public ::testing::Test {
 protected:
  EditorModelTest() {
    system.files["C:\\Savers\\Snow.scr"] = "";
    system.files["C:\\Savers\\Plain.scr"] = "";
    system.files["C:\\Savers\\Rain.scr"] = "";
    system.files["D:\\Tools\\SaverPlan.exe"] = "";
  }

  EditorModel Opened(const std::string& bytes, const char* today = "0704",
                     words::Lang lang = words::Lang::En) {
    EditorModel model(system, kSchedule, AsciiOnly, Day(today), lang);
    EXPECT_FALSE(model.Open(bytes));
    return model;
  }

  testing_support::FakeSystem system;
};

// A comment, a dated day, a day whose saver is missing, and the default, in LF line ends.
const std::string kFile =
    "; my schedule\n[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n"
    "0101=C:\\Savers\\Snow.scr,90,1,1\n0102=C:\\Savers\\Gone.scr,60,1,0\n";

TEST_F(EditorModelTest, TheYearShowsDatedDefaultAndUnusableDaysAsTheCheckerPlansThem) {
  const EditorModel model = Opened(kFile);
  const DayCell snow = model.Cell(Day("0101"));
  const DayCell gone = model.Cell(Day("0102"));
  const DayCell plain = model.Cell(Day("0704"));
  EXPECT_TRUE(snow.dated);
  EXPECT_FALSE(snow.unusable);
  EXPECT_EQ(model.Year().savers.savers[snow.saver].fileName, "C:\\Savers\\Snow.scr");
  // The unusable day falls back to the default, which it shares with every other day.
  EXPECT_FALSE(gone.dated);
  EXPECT_TRUE(gone.unusable);
  EXPECT_EQ(gone.saver, plain.saver);
  EXPECT_NE(snow.mark, plain.mark);
  EXPECT_EQ(model.Year().savers.savers[plain.saver].fileName, "C:\\Savers\\Plain.scr");
  // The checker's finding on the missing saver, which leads to its day.
  ASSERT_FALSE(model.Findings().empty());
  bool found = false;
  for (const analysis::Finding& finding : model.Findings())
    if (finding.line == 7) {
      found = true;
      EXPECT_EQ(model.DayOfFinding(finding), Day("0102"));
    }
  EXPECT_TRUE(found);
  EXPECT_FALSE(model.Dirty());
  EXPECT_EQ(model.Bytes(), kFile);
}

TEST_F(EditorModelTest, WithNoDefaultAndNoEntryNothingAppliesAndTheDayIsGrey) {
  const EditorModel model = Opened("");
  const DayCell cell = model.Cell(Day("0301"));
  EXPECT_EQ(cell.saver, analysis::YearSavers::kNoSaver);
  EXPECT_FALSE(cell.dated);
  EXPECT_FALSE(model.DefaultEnabled());
  EXPECT_FALSE(model.DefaultFields().own);
}

TEST_F(EditorModelTest, FieldsOfTheSelectionAreTheDaysOwnEntryOrElseTheDefaults) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0101"));
  const EntryFields snow = model.SelectionFields();
  EXPECT_EQ(snow.file, "C:\\Savers\\Snow.scr");
  EXPECT_EQ(snow.seconds, 90);
  EXPECT_TRUE(snow.active);
  EXPECT_TRUE(snow.secure);
  EXPECT_TRUE(snow.own);
  model.Select(Day("0501"));
  const EntryFields other = model.SelectionFields();
  EXPECT_FALSE(other.own);
  EXPECT_EQ(other.file, "C:\\Savers\\Plain.scr");
  EXPECT_EQ(other.seconds, 600);
  EXPECT_TRUE(model.DefaultEnabled());
}

TEST_F(EditorModelTest, ARangeSetsEveryDayAndKeepsEveryOtherLine) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0228"));
  model.SelectTo(Day("0301"));
  ASSERT_EQ(model.Selection(), (std::vector<std::size_t>{Day("0228"), Day("0229"), Day("0301")}));
  EntryFields fields = model.SelectionFields();
  fields.file = "C:\\Savers\\Snow.scr";
  fields.seconds = 300;
  fields.secure = false;
  ASSERT_FALSE(model.SetSelection(fields));
  EXPECT_TRUE(model.Dirty());
  EXPECT_EQ(model.Bytes(),
            "; my schedule\n[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n"
            "[Schedule]\n0101=C:\\Savers\\Snow.scr,90,1,1\n0102=C:\\Savers\\Gone.scr,60,1,0\n"
            "0228=C:\\Savers\\Snow.scr,300,1,0\n0229=C:\\Savers\\Snow.scr,300,1,0\n"
            "0301=C:\\Savers\\Snow.scr,300,1,0\n");
  // The year follows at once: the three days are dated, with the saver of 0101's file.
  for (const char* key : {"0228", "0229", "0301"}) {
    EXPECT_TRUE(model.Cell(Day(key)).dated) << key;
    EXPECT_EQ(model.Year().savers.savers[model.Cell(Day(key)).saver].fileName,
              "C:\\Savers\\Snow.scr");
  }
  model.MarkSaved();
  EXPECT_FALSE(model.Dirty());
}

TEST_F(EditorModelTest, RemoveGivesTheDaysBackToTheDefaultAndTheFindingGoes) {
  EditorModel model = Opened(kFile);
  const std::size_t before = model.Findings().size();
  model.Select(Day("0101"));
  model.SelectTo(Day("0102"));
  ASSERT_FALSE(model.RemoveSelection());
  EXPECT_FALSE(model.Cell(Day("0101")).dated);
  EXPECT_FALSE(model.Cell(Day("0102")).unusable);
  EXPECT_LT(model.Findings().size(), before);
  EXPECT_EQ(model.Bytes(),
            "; my schedule\n[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n"
            "[Schedule]\n");
}

TEST_F(EditorModelTest, TheDefaultAndItsSwitchAreWrittenInOption) {
  EditorModel model = Opened("[Schedule]\r\n0101=C:\\Savers\\Snow.scr,60,1,0\r\n");
  EntryFields fields;
  fields.file = "C:\\Savers\\Plain.scr";
  fields.seconds = 120;
  ASSERT_FALSE(model.SetDefault(fields));
  model.SetDefaultEnabled(true);
  EXPECT_TRUE(model.DefaultEnabled());
  EXPECT_EQ(model.DefaultFields().seconds, 120);
  EXPECT_EQ(model.Year().savers.savers[model.Cell(Day("0704")).saver].fileName,
            "C:\\Savers\\Plain.scr");
  model.SetDefaultEnabled(false);
  EXPECT_EQ(model.Cell(Day("0704")).saver, analysis::YearSavers::kNoSaver);
}

TEST_F(EditorModelTest, ARefusedEditChangesNothing) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0101"));
  EntryFields fields = model.SelectionFields();
  fields.file.clear();
  const std::optional<Failure> failure = model.SetSelection(fields);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->refusal, Refusal::EmptyPath);
  EXPECT_FALSE(model.Dirty());
  EXPECT_EQ(model.Bytes(), kFile);
}

// 23 to 27 December selected; 24 to 26 have their own entry (another saver, 5 minutes, secure
// on), 23 and 27 use the default.
const std::string kChristmas =
    "[OPTION]\r\nDefEnabled=1\r\nDefScr=C:\\Savers\\Plain.scr,600,1,0\r\n[Schedule]\r\n"
    "1224=C:\\Savers\\Snow.scr,300,1,1\r\n1225=c:\\savers\\snow.SCR,300,1,1\r\n"
    "1226=C:\\Savers\\Snow.scr,300,1,1\r\n";

class MixedSelectionTest : public EditorModelTest {
 protected:
  EditorModel Christmas() {
    EditorModel model = Opened(kChristmas);
    model.Select(Day("1223"));
    model.SelectTo(Day("1227"));
    return model;
  }
  // The value each of 23 to 27 December reads in [Schedule], "" for none.
  static std::vector<std::string> Days(const EditorModel& model) {
    const platform::MemIniFile store(model.Bytes(), platform::TextRules{});
    std::vector<std::string> values;
    for (const char* key : {"1223", "1224", "1225", "1226", "1227"})
      values.push_back(store.ReadString("Schedule", key, ""));
    return values;
  }
};

TEST_F(MixedSelectionTest, EachFieldIsItsSharedValueOrMixedAndTheOwnDaysAreCounted) {
  EditorModel model = Christmas();
  const SelectionView view = model.ViewSelection();
  EXPECT_TRUE(view.file.mixed);
  EXPECT_TRUE(view.seconds.mixed);
  EXPECT_EQ(view.active, (FieldState<bool>{true, false}));
  EXPECT_TRUE(view.secure.mixed);
  EXPECT_EQ(view.days, 5u);
  EXPECT_EQ(view.own, 3u);
  EXPECT_TRUE(view.SomeOwn());
  EXPECT_EQ(model.OwnInSelection(), 3u);
  // Only the dated days: they agree, and all are their own.
  model.Select(Day("1224"));
  model.SelectTo(Day("1226"));
  const SelectionView dated = model.ViewSelection();
  EXPECT_EQ(dated.file, (FieldState<std::string>{"C:\\Savers\\Snow.scr", false}));
  EXPECT_EQ(dated.seconds, (FieldState<std::int32_t>{300, false}));
  EXPECT_EQ(dated.secure, (FieldState<bool>{true, false}));
  EXPECT_TRUE(dated.AllOwn());
  // Only default days: the default's values, none their own.
  model.Select(Day("1227"));
  model.SelectTo(Day("1228"));
  const SelectionView byDefault = model.ViewSelection();
  EXPECT_EQ(byDefault.file.value, "C:\\Savers\\Plain.scr");
  EXPECT_EQ(byDefault.seconds.value, 600);
  EXPECT_TRUE(byDefault.NoneOwn());
}

TEST_F(MixedSelectionTest, AChangeToOneFieldChangesThatFieldOnEveryDayAndKeepsTheirOtherItems) {
  struct Row {
    const char* what;
    FieldEdit edit;
    std::size_t changed;
    std::vector<std::string> days;
  };
  const std::string plain = "C:\\Savers\\Plain.scr", snow = "C:\\Savers\\Snow.scr";
  const std::string written = "c:\\savers\\snow.SCR";  // 25 December's name of the same file
  const Row rows[] = {
      // Ticking "On resume" alone: the default days get their own entry from the default's
      // items; the dated days are secure already and stay as they are.
      {"secure",
       FieldEdit::Secure(true),
       2,
       {plain + ",600,1,1", snow + ",300,1,1", written + ",300,1,1", snow + ",300,1,1",
        plain + ",600,1,1"}},
      {"wait",
       FieldEdit::Seconds(120),
       5,
       {plain + ",120,1,0", snow + ",120,1,1", written + ",120,1,1", snow + ",120,1,1",
        plain + ",120,1,0"}},
      {"off",
       FieldEdit::Active(false),
       5,
       {plain + ",600,0,0", snow + ",300,0,1", written + ",300,0,1", snow + ",300,0,1",
        plain + ",600,0,0"}},
      {"saver",
       FieldEdit::File(snow),
       2,
       {snow + ",600,1,0", snow + ",300,1,1", written + ",300,1,1", snow + ",300,1,1",
        snow + ",600,1,0"}},
  };
  for (const Row& row : rows) {
    EditorModel model = Christmas();
    const EditOutcome outcome = model.EditSelection(row.edit);
    EXPECT_FALSE(outcome.failure) << row.what;
    EXPECT_EQ(outcome.changed, row.changed) << row.what;
    EXPECT_EQ(Days(model), row.days) << row.what;
    EXPECT_TRUE(model.Dirty()) << row.what;
  }
}

TEST_F(MixedSelectionTest, AnEditThatChangesNothingLeavesTheBytesAndIsNotDirty) {
  struct Row {
    const char* what;
    std::function<std::size_t(EditorModel&)> edit;
  };
  const Row rows[] = {
      {"remove on default days",
       [](EditorModel& m) {
         m.Select(Day("1227"));
         m.SelectTo(Day("1229"));
         return m.ReturnSelectionToDefault().changed;
       }},
      {"a switch set to its value",
       [](EditorModel& m) { return m.EditSelection(FieldEdit::Active(true)).changed; }},
      {"the same saver again",
       [](EditorModel& m) {
         m.Select(Day("1224"));
         m.SelectTo(Day("1226"));
         return m.EditSelection(FieldEdit::File("c:\\savers\\SNOW.scr")).changed;
       }},
      {"the same wait on the dated days",
       [](EditorModel& m) {
         m.Select(Day("1225"));
         return m.EditSelection({{}, 300, {}, true}).changed;
       }},
      {"the same default",
       [](EditorModel& m) {
         return m.EditDefault({"C:\\Savers\\Plain.scr", 600, {}, {}}).changed;
       }},
      {"the default switch set to its value",
       [](EditorModel& m) {
         m.SetDefaultEnabled(true);
         return std::size_t{0};
       }},
  };
  for (const Row& row : rows) {
    EditorModel model = Christmas();
    EXPECT_EQ(row.edit(model), 0u) << row.what;
    EXPECT_EQ(model.Bytes(), kChristmas) << row.what;
    EXPECT_FALSE(model.Dirty()) << row.what;
  }
}

TEST_F(MixedSelectionTest, RemovingSaysHowManyDaysGoBackToTheDefault) {
  EditorModel model = Christmas();
  const EditOutcome outcome = model.ReturnSelectionToDefault();
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(outcome.changed, 3u);
  EXPECT_EQ(Days(model), std::vector<std::string>(5, ""));
  EXPECT_EQ(model.ViewSelection().own, 0u);
}

TEST_F(MixedSelectionTest, ARefusedFieldChangesNoDay) {
  EditorModel model = Christmas();
  // A line break in the file name would split the line: no day is written.
  const EditOutcome outcome = model.EditSelection(FieldEdit::File("C:\\Savers\\A\nB.scr"));
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.changed, 0u);
  EXPECT_EQ(model.Bytes(), kChristmas);
  EXPECT_FALSE(model.Dirty());
}

// An edit of many days is all or nothing: a day whose new entry cannot be written (its own names
// no saver) refuses the edit before any other day, before or after it, is written.
TEST_F(EditorModelTest, AnEditRefusedForOneDayWritesNoneOfTheOthers) {
  const std::string bytes =
      "[Schedule]\n0101=C:\\Savers\\Snow.scr,60,1,0\n0102=,60,1,0\n"
      "0103=C:\\Savers\\Plain.scr,60,1,0\n";
  for (const FieldEdit& edit :
       {FieldEdit::Seconds(120), FieldEdit::Active(false), FieldEdit::Secure(true)}) {
    EditorModel model = Opened(bytes);
    model.Select(Day("0101"));
    model.SelectTo(Day("0103"));
    const EditOutcome outcome = model.EditSelection(edit);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->refusal, Refusal::EmptyPath);
    EXPECT_EQ(outcome.changed, 0u);
    EXPECT_EQ(model.Bytes(), bytes);
    EXPECT_FALSE(model.Dirty());
    EXPECT_EQ(model.Status(), "No screen-saver file is chosen.");
  }
}

// Days of one saver that differ in another field each keep theirs: a change of one field is
// written per day, never as the entry of the first day changed.
TEST_F(EditorModelTest, DaysOfOneSaverKeepTheirOtherFieldsThroughAChangeOfOne) {
  const std::string snow = "C:\\Savers\\Snow.scr";
  const std::string bytes = "[Schedule]\n0101=" + snow + ",60,1,0\n0102=" + snow +
                            ",300,1,0\n0103=" + snow + ",60,0,0\n0104=" + snow + ",60,1,1\n";
  struct Row {
    const char* what;
    FieldEdit edit;
    std::vector<std::string> days;
  };
  const Row rows[] = {
      {"on resume",
       FieldEdit::Secure(true),
       {snow + ",60,1,1", snow + ",300,1,1", snow + ",60,0,1", snow + ",60,1,1"}},
      {"off",
       FieldEdit::Active(false),
       {snow + ",60,0,0", snow + ",300,0,0", snow + ",60,0,0", snow + ",60,0,1"}},
      {"wait",
       FieldEdit::Seconds(120),
       {snow + ",120,1,0", snow + ",120,1,0", snow + ",120,0,0", snow + ",120,1,1"}},
      {"saver",
       FieldEdit::File("C:\\Savers\\Plain.scr"),
       {"C:\\Savers\\Plain.scr,60,1,0", "C:\\Savers\\Plain.scr,300,1,0",
        "C:\\Savers\\Plain.scr,60,0,0", "C:\\Savers\\Plain.scr,60,1,1"}},
  };
  for (const Row& row : rows) {
    EditorModel model = Opened(bytes);
    model.Select(Day("0101"));
    model.SelectTo(Day("0104"));
    ASSERT_FALSE(model.EditSelection(row.edit).failure) << row.what;
    const platform::MemIniFile store(model.Bytes(), platform::TextRules{});
    std::vector<std::string> days;
    for (const char* key : {"0101", "0102", "0103", "0104"})
      days.push_back(store.ReadString("Schedule", key, ""));
    EXPECT_EQ(days, row.days) << row.what;
  }
}

TEST_F(EditorModelTest, AWindowLeftOpenPastMidnightMovesToTheNewDay) {
  system.today = {12, 31};
  EditorModel model = Opened(kFile, "1231");
  EXPECT_EQ(model.Today(), Day("1231"));
  EXPECT_EQ(model.Report().day.key, "1231");
  EXPECT_FALSE(model.ClockMoved());  // the same day: nothing to do
  system.today = {1, 1};
  EXPECT_TRUE(model.ClockMoved());
  EXPECT_EQ(model.Today(), Day("0101"));
  // The check plans the new day: 1 January has its own entry.
  EXPECT_EQ(model.Report().day.key, "0101");
  EXPECT_EQ(model.Report().day.entry, analysis::Choice::Dated);
  EXPECT_FALSE(model.ClockMoved());
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{Day("1231")});  // the selection stays
  // Any check reads the day again: an edit after midnight plans the day it is.
  system.today = {1, 2};
  model.Select(Day("0301"));
  ASSERT_FALSE(model.EditSelection(FieldEdit::File("C:\\Savers\\Snow.scr")).failure);
  EXPECT_EQ(model.Today(), Day("0102"));
}

// The check given the editor's parsed store says what it says parsing the bytes itself; a store
// of other bytes is not used.
TEST_F(EditorModelTest, TheCheckOnTheEditorsStoreSaysWhatItSaysOnItsOwnParse) {
  const std::string bytes = kFile + "0103=C:\\Savers\\Snow.scr,abc,1,0\n0101=again\n";
  DocumentSystem served(system, kSchedule);
  served.Serve(bytes);
  analysis::CheckRequest request;
  request.scheduleFile = kSchedule;
  request.date = {7, 4};
  request.year = true;
  const analysis::Report alone = analysis::CheckSchedule(served, request);
  const auto same = [&](const analysis::Report& report, const char* what) {
    const auto texts = [](const analysis::Report& r) {
      std::vector<std::string> all;
      for (const auto* list : {&r.problems, &r.warnings})
        for (const analysis::Finding& p : *list)
          all.push_back(std::to_string(p.line) + analysis::InfoOf(p.kind).name + p.text + p.key +
                        words::FindingMessage(words::Lang::En, p));
      for (const analysis::DayPlan& day : r.year)
        all.push_back(day.key + day.fileName + words::FaultClause(words::Lang::En, day.unusable) +
                      day.writes[analysis::Setting::File].text +
                      std::to_string(day.writes.Timeout()));
      for (const analysis::Why& why : r.why)
        all.push_back(std::to_string(static_cast<int>(why.kind)) + std::to_string(why.line) +
                      why.key + why.value + words::FaultClause(words::Lang::En, why.fault));
      return all;
    };
    EXPECT_EQ(texts(report), texts(alone)) << what;
  };
  ASSERT_FALSE(alone.problems.empty());
  const platform::MemIniFile store(bytes, system.rules);
  request.parsed = &store;
  same(analysis::CheckSchedule(served, request), "the same bytes");
  const platform::MemIniFile other("[Schedule]\n0704=C:\\Savers\\Plain.scr,60,1,0\n", system.rules);
  request.parsed = &other;
  same(analysis::CheckSchedule(served, request), "other bytes");
}

// ---- Saving, as steps

// `text` as UTF-16 LE with its mark.
std::string Utf16(std::string_view text) {
  std::string units = "\xFF\xFE";
  for (const char c : text) {
    units += c;
    units += '\0';
  }
  return units;
}

const platform::FileStamp kOpened{100, 1};
const platform::FileStamp kAfter{120, 2};

class EditorSaveTest : public EditorModelTest {
 protected:
  EditorModel OpenedWith(const std::optional<std::string>& bytes,
                         const std::optional<platform::FileStamp>& stamp = kOpened) {
    EditorModel model(system, kSchedule, AsciiOnly, Day("0704"));
    model.Open(bytes, stamp);
    return model;
  }
};

TEST_F(EditorSaveTest, APlainFileIsWrittenAtOnceAndTheStatusSaysSavedUntilTheNextEdit) {
  EditorModel model = OpenedWith(kFile);
  model.Select(Day("0301"));
  ASSERT_FALSE(model.EditSelection(FieldEdit::File("C:\\Savers\\Snow.scr")).failure);
  const SaveStep write = model.BeginSave();
  EXPECT_EQ(write.action, SaveAction::Write);
  EXPECT_FALSE(write.overwrite);
  const SaveStep done = model.Written(std::nullopt, kAfter, "");
  EXPECT_EQ(done.action, SaveAction::Done);
  EXPECT_EQ(model.Status(), "Saved D:\\Tools\\Schedule.txt.");
  EXPECT_EQ(model.OpenedStamp(), kAfter);
  EXPECT_FALSE(model.Dirty());
  const std::uint64_t generation = model.StatusGeneration();
  ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(120)).failure);
  EXPECT_EQ(model.Status(), "");  // no "Saved" over an unsaved edit
  EXPECT_GT(model.StatusGeneration(), generation);
  // A refused edit says why; a return to the default says how many days.
  EXPECT_TRUE(model.EditSelection(FieldEdit::File("")).failure);
  EXPECT_EQ(model.Status(), "No screen-saver file is chosen.");
  model.SelectTo(Day("0302"));
  EXPECT_EQ(model.ReturnSelectionToDefault().changed, 1u);
  EXPECT_EQ(model.Status(), "1 day now uses the default entry.");
}

TEST_F(EditorSaveTest, AFileThatCouldNotBeOpenedIsNeverSavedOver) {
  system.locked.insert(kSchedule);
  struct Row {
    const char* what;
    std::optional<std::string> bytes;
  };
  const Row rows[] = {
      {"unreadable", std::nullopt},
      {"not in the code page", "\xEF\xBB\xBF[Schedule]\r\n0101=C:\\S\xC3\xA9.scr,60,1,0\r\n"s},
  };
  for (const Row& row : rows) {
    EditorModel model = OpenedWith(row.bytes);
    EXPECT_TRUE(model.OpenFailed()) << row.what;
    const SaveStep step = model.BeginSave();
    EXPECT_EQ(step.action, SaveAction::Refuse) << row.what;
    EXPECT_NE(step.text.find("could not be opened for editing"), std::string::npos) << row.what;
  }
}

TEST_F(EditorSaveTest, TheConversionIsAskedOnceAndCancelStops) {
  EditorModel model = OpenedWith(Utf16(kFile));
  SaveStep step = model.BeginSave();
  ASSERT_EQ(step.action, SaveAction::AskConversion);
  EXPECT_FALSE(step.text.empty());
  EXPECT_EQ(model.Answer(false).action, SaveAction::Cancelled);
  ASSERT_EQ(model.BeginSave().action, SaveAction::AskConversion);  // cancelled: asked again
  step = model.Answer(true);
  ASSERT_EQ(step.action, SaveAction::Write);
  ASSERT_EQ(model.Written(std::nullopt, kAfter, "").action, SaveAction::Done);
  EXPECT_EQ(model.BeginSave().action, SaveAction::Write);       // told once
  EXPECT_EQ(model.Answer(true).action, SaveAction::Cancelled);  // nothing was asked
}

TEST_F(EditorSaveTest, EarlierCopiesTheEditsRemovedAreListedOnceEach) {
  EditorModel model = OpenedWith(
      "[Schedule]\n0101=C:\\Savers\\Plain.scr,60,1,0\n"
      "0101=C:\\Savers\\Snow.scr,60,1,0\n");
  model.Select(Day("0101"));
  ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(300)).failure);
  const SaveStep asked = model.BeginSave();
  ASSERT_EQ(asked.action, SaveAction::AskRemovedCopies);
  EXPECT_NE(asked.text.find("0101=C:\\Savers\\Plain.scr,60,1,0"), std::string::npos) << asked.text;
  EXPECT_EQ(model.Answer(true).action, SaveAction::Write);
  EXPECT_EQ(model.BeginSave().action, SaveAction::Write);
}

TEST_F(EditorSaveTest, AFileChangedOnDiskIsReloadedOverwrittenOrLeft) {
  const platform::SaveFailure changed{platform::SaveProblem::ChangedOnDisk, 0};
  const std::string onDisk = "[OPTION]\nDefEnabled=0\n";
  struct Row {
    const char* what;
    ChangedAnswer answer;
    bool edited;
    std::vector<SaveAction> steps;  // after AskChangedOnDisk, each answered with OK
  };
  const Row rows[] = {
      {"overwrite", ChangedAnswer::Overwrite, true, {SaveAction::Write}},
      {"cancel", ChangedAnswer::Cancel, true, {SaveAction::Cancelled}},
      {"reload, edits asked about",
       ChangedAnswer::Reload,
       true,
       {SaveAction::AskDropEdits, SaveAction::Reload, SaveAction::Reopened}},
      {"reload, no edits",
       ChangedAnswer::Reload,
       false,
       {SaveAction::Reload, SaveAction::Reopened}},
  };
  for (const Row& row : rows) {
    EditorModel model = OpenedWith(kFile);
    if (row.edited) {
      ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(120)).failure);
    }
    ASSERT_EQ(model.BeginSave().action, SaveAction::Write);
    const SaveStep asked = model.Written(changed, kAfter, "");
    ASSERT_EQ(asked.action, SaveAction::AskChangedOnDisk) << row.what;
    EXPECT_NE(asked.text.find("changed by another program"), std::string::npos);
    SaveStep step = model.AnswerChangedOnDisk(row.answer);
    for (const SaveAction expected : row.steps) {
      ASSERT_EQ(step.action, expected) << row.what;
      if (step.action == SaveAction::AskDropEdits) {
        step = model.Answer(true);
      } else if (step.action == SaveAction::Reload) {
        step = model.Reloaded(onDisk, kAfter);
      } else if (step.action == SaveAction::Write) {
        EXPECT_TRUE(step.overwrite) << row.what;
      }
    }
    if (row.answer == ChangedAnswer::Reload) {
      EXPECT_EQ(model.Bytes(), onDisk) << row.what;
      EXPECT_FALSE(model.Dirty()) << row.what;
      EXPECT_EQ(model.OpenedStamp(), kAfter) << row.what;
      EXPECT_EQ(model.Status(), "Reopened D:\\Tools\\Schedule.txt as it is on disk.");
    } else {
      EXPECT_TRUE(model.Dirty()) << row.what;
    }
  }
  // Cancelling the question on the edits keeps them.
  EditorModel model = OpenedWith(kFile);
  ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(120)).failure);
  model.BeginSave();
  model.Written(changed, kAfter, "");
  ASSERT_EQ(model.AnswerChangedOnDisk(ChangedAnswer::Reload).action, SaveAction::AskDropEdits);
  EXPECT_EQ(model.Answer(false).action, SaveAction::Cancelled);
  EXPECT_TRUE(model.Dirty());
}

TEST_F(EditorSaveTest, AFailedWriteSaysWhyAndKeepsTheEdits) {
  EditorModel model = OpenedWith(kFile);
  ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(120)).failure);
  model.BeginSave();
  const SaveStep failed =
      model.Written(platform::SaveFailure{platform::SaveProblem::CannotWrite, 5}, std::nullopt,
                    "Access is denied");
  EXPECT_EQ(failed.action, SaveAction::Failed);
  EXPECT_NE(failed.text.find("Access is denied"), std::string::npos) << failed.text;
  EXPECT_EQ(model.Status(), failed.text);
  EXPECT_TRUE(model.Dirty());
  EXPECT_EQ(model.OpenedStamp(), kOpened);
}

// ---- Findings of the file on disk

TEST_F(EditorSaveTest, AConvertedFilesFindingsAreThoseOfTheFileOnDiskUntilItIsSaved) {
  EditorModel model = OpenedWith(Utf16(kFile));
  EXPECT_TRUE(model.FindingsOnDisk());
  EXPECT_NE(model.FindingsHeading().find("as it is saved on disk"), std::string::npos);
  const auto kinds = [&] {
    std::vector<std::string> all;
    for (const analysis::Finding& finding : model.Findings())
      all.push_back(analysis::InfoOf(finding.kind).name);
    return all;
  };
  // SaverPlan reads nothing of a UTF-16 file; the year shows the schedule as it would be saved.
  EXPECT_EQ(kinds(), std::vector<std::string>{"utf16"});
  EXPECT_TRUE(model.Cell(Day("0101")).dated);
  // An edit does not change what is on disk.
  ASSERT_FALSE(model.EditSelection(FieldEdit::Seconds(120)).failure);
  EXPECT_EQ(kinds(), std::vector<std::string>{"utf16"});
  ASSERT_EQ(model.BeginSave().action, SaveAction::AskConversion);
  ASSERT_EQ(model.Answer(true).action, SaveAction::Write);
  model.Written(std::nullopt, kAfter, "");
  EXPECT_FALSE(model.FindingsOnDisk());
  EXPECT_EQ(model.FindingsHeading(), "");
  const std::vector<std::string> after = kinds();
  EXPECT_EQ(std::count(after.begin(), after.end(), "utf16"), 0);
}

TEST_F(EditorSaveTest, AFileThatCouldNotBeReadSaysSoInPlaceOfNoProblems) {
  system.locked.insert(kSchedule);
  const EditorModel model = OpenedWith(std::nullopt);
  EXPECT_TRUE(model.FindingsOnDisk());
  EXPECT_FALSE(model.CheckFailure().empty());
  // A plain file opened as it is: the document's own findings, no heading.
  const EditorModel plain = OpenedWith(kFile);
  EXPECT_FALSE(plain.FindingsOnDisk());
  EXPECT_EQ(plain.FindingsHeading(), "");
  EXPECT_TRUE(plain.CheckFailure().empty());
}

// The findings list: a heading while they are the file's on disk, why the check could not run,
// each finding leading to its own, or else that there is none.
TEST_F(EditorSaveTest, TheFindingsListHasARowForEachFindingAndOnlyThenNoOtherProblem) {
  const std::string none = "No problems: SaverPlan reads this schedule as it is shown.";
  const auto texts = [](const EditorModel& model) {
    std::vector<std::string> all;
    for (const FindingRow& row : model.FindingRows()) {
      all.push_back(row.text);
      if (row.finding) {
        EXPECT_LT(*row.finding, model.Findings().size());
        if (*row.finding < model.Findings().size()) {
          EXPECT_EQ(row.text, EditorFinding(model.Lang(), model.Findings()[*row.finding]));
        }
      }
    }
    return all;
  };
  const EditorModel plain = OpenedWith(kFile);
  ASSERT_FALSE(plain.Findings().empty());
  EXPECT_EQ(plain.FindingRows().size(), plain.Findings().size());
  const std::vector<std::string> plainTexts = texts(plain);
  EXPECT_EQ(std::count(plainTexts.begin(), plainTexts.end(), none), 0);
  EXPECT_EQ(texts(OpenedWith("[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n")),
            std::vector<std::string>{none});
  const EditorModel converted = OpenedWith(Utf16(kFile));
  const std::vector<std::string> onDisk = texts(converted);
  ASSERT_EQ(onDisk.size(), converted.Findings().size() + 1);
  EXPECT_EQ(onDisk.front(), converted.FindingsHeading());
  EXPECT_FALSE(converted.FindingRows().front().finding);
  system.locked.insert(kSchedule);
  const EditorModel unread = OpenedWith(std::nullopt);
  const std::vector<FindingRow> rows = unread.FindingRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, unread.FindingsHeading());
  EXPECT_EQ(rows[1].text, unread.CheckFailure());
  EXPECT_FALSE(rows[0].finding || rows[1].finding);
}

TEST_F(MixedSelectionTest, ThePanelSaysHowManyOfTheDaysHaveTheirOwnEntry) {
  EditorModel model = Christmas();
  EXPECT_EQ(model.OwnershipText().rfind("3 of these 5 days have their own entry", 0), 0u);
  model.Select(Day("1224"));
  EXPECT_EQ(model.OwnershipText(), "This day has its own entry.");
  model.SelectTo(Day("1226"));
  EXPECT_EQ(model.OwnershipText(), "All 3 days have their own entry.");
  model.Select(Day("1227"));
  model.SelectTo(Day("1228"));
  EXPECT_EQ(model.OwnershipText().rfind("These 2 days use the default entry.", 0), 0u);
}

// ---- Letters, colours and the legend

TEST_F(EditorModelTest, EachSaverFileKeepsItsLetterAndColourWhenOthersComeAndGo) {
  EditorModel model = Opened(kFile);
  const auto mark = [&](const char* key) { return model.Cell(Day(key)).mark; };
  const auto colour = [&](const char* key) { return model.Cell(Day(key)).colour; };
  ASSERT_EQ(mark("0101"), 'A');  // Snow
  ASSERT_EQ(mark("0704"), 'B');  // the default, Plain
  const std::size_t plainColour = colour("0704");
  // A new file on a day before the default's first: the checker letters it B afresh; here it
  // takes the next letter, and the default keeps B and its colour.
  model.Select(Day("0102"));
  ASSERT_FALSE(model.EditSelection({"C:\\Savers\\Rain.scr", 300, {}, {}}).failure);
  EXPECT_EQ(mark("0101"), 'A');
  EXPECT_EQ(mark("0102"), 'C');
  EXPECT_EQ(mark("0704"), 'B');
  EXPECT_EQ(colour("0704"), plainColour);
  EXPECT_NE(colour("0102"), colour("0101"));
  // A goes; the next new file takes the first letter free, and Snow back again takes A.
  model.Select(Day("0101"));
  ASSERT_EQ(model.ReturnSelectionToDefault().changed, 1u);
  EXPECT_EQ(mark("0101"), 'B');
  EXPECT_EQ(mark("0102"), 'C');
  model.Select(Day("0301"));
  ASSERT_FALSE(model.EditSelection({"C:\\Savers\\Snow.scr", 60, {}, {}}).failure);
  EXPECT_EQ(mark("0301"), 'A');
  // Typing a wait minute by minute, or turning it off, keeps the file's letter and colour.
  const std::size_t snowColour = colour("0301");
  for (const std::int32_t minutes : {2, 3, 4, 5})
    model.EditSelection(FieldEdit::Seconds(minutes * 60));
  model.EditSelection(FieldEdit::Active(false));
  EXPECT_EQ(mark("0301"), 'A');
  EXPECT_EQ(colour("0301"), snowColour);
  EXPECT_EQ(mark("0102"), 'C');
}

// One letter and colour per file, however its name is written; what sets a day apart from the
// file's other days is a mark: off, the logon screen, a wait other than that of most of its days.
TEST_F(EditorModelTest, DaysOfOneFileShareItsLetterAndAreMarkedWhereTheyDiffer) {
  system.files["c:\\savers\\PLAIN.SCR"] = "";  // as a file system that ignores case finds it
  const EditorModel model = Opened(
      "[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n"
      "0101=C:\\Savers\\Plain.scr,300,1,0\n0102=C:\\Savers\\Plain.scr,600,0,0\n"
      "0103=C:\\Savers\\Plain.scr,600,1,1\n0104=c:\\savers\\PLAIN.SCR,600,1,0\n"
      "0105=C:\\Savers\\Snow.scr,300,0,1\n0106=C:\\Savers\\Snow.scr,300,1,0\n"
      "0107=C:\\Savers\\Snow.scr,60,1,0\n");
  struct Row {
    const char* key;
    char mark;
    bool dated, off, secure, otherWait;
  };
  const Row rows[] = {
      {"0101", 'A', true, false, false, true},   // Plain's usual wait is the default's 10 min
      {"0102", 'A', true, true, false, false},   // off
      {"0103", 'A', true, false, true, false},   // logon screen
      {"0104", 'A', true, false, false, false},  // the same file in other letters
      {"0105", 'B', true, true, true, false},    // Snow's usual wait: 5 min, on two days of three
      {"0106", 'B', true, false, false, false},  {"0107", 'B', true, false, false, true},
      {"0704", 'A', false, false, false, false},  // the default
  };
  for (const Row& row : rows) {
    const DayCell cell = model.Cell(Day(row.key));
    EXPECT_EQ(cell.mark, row.mark) << row.key;
    EXPECT_EQ(cell.colour, model.Cell(Day(row.mark == 'A' ? "0704" : "0105")).colour) << row.key;
    EXPECT_EQ(cell.dated, row.dated) << row.key;
    EXPECT_EQ(cell.off, row.off) << row.key;
    EXPECT_EQ(cell.secure, row.secure) << row.key;
    EXPECT_EQ(cell.otherWait, row.otherWait) << row.key;
  }
  EXPECT_NE(model.Cell(Day("0101")).colour, model.Cell(Day("0105")).colour);
  const std::vector<LegendEntry> legend = model.Legend();
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0].text, "A = Plain (10 min)");
  EXPECT_EQ(legend[1].text, "B = Snow (5 min)");
  EXPECT_TRUE(legend[0].byDefault);
  EXPECT_FALSE(legend[1].byDefault);
  EXPECT_EQ(legend[1].tip,
            "Snow\nC:\\Savers\\Snow.scr\n3 days; usual wait 5 min\nClick to select its days (3).");
  EXPECT_EQ(legend[0].tip.rfind("Plain\nC:\\Savers\\Plain.scr\n363 days", 0), 0u) << legend[0].tip;
}

// The usual wait is that of the most days; on a tie, that of the earliest day.
TEST_F(EditorModelTest, AFilesUsualWaitIsThatOfMostOfItsDays) {
  struct Row {
    const char* schedule;
    const char* usual;  // the legend's text of the file
  };
  const Row rows[] = {
      {"0101=C:\\Savers\\Snow.scr,60,1,0\n0102=C:\\Savers\\Snow.scr,120,1,0\n", "A = Snow (1 min)"},
      {"0102=C:\\Savers\\Snow.scr,120,1,0\n0101=C:\\Savers\\Snow.scr,60,1,0\n", "A = Snow (1 min)"},
      {"0101=C:\\Savers\\Snow.scr,60,1,0\n0102=C:\\Savers\\Snow.scr,120,1,0\n"
       "0103=C:\\Savers\\Snow.scr,120,0,1\n",
       "A = Snow (2 min)"},  // one wait counts whatever else the days set
      {"0101=C:\\Savers\\Snow.scr,90,1,0\n", "A = Snow (90 s)"},
  };
  for (const Row& row : rows) {
    const EditorModel model = Opened(std::string("[Schedule]\n") + row.schedule);
    ASSERT_EQ(model.Legend().size(), 1u) << row.schedule;
    EXPECT_EQ(model.Legend()[0].text, row.usual) << row.schedule;
  }
}

TEST_F(EditorModelTest, TheLegendNamesEachSaverFileSoThatNoTwoReadTheSame) {
  const std::string bytes =
      "[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n"
      "0101=C:\\Savers\\Snow.scr,90,1,1\n0102=C:\\Savers\\Plain.scr,600,0,0\n"
      "0103=C:\\Savers\\Plain.scr,600,1,1\n";
  EditorModel model = Opened(bytes);
  // Both files describe themselves alike, as copies of one saver do.
  model.OfferSavers({{"C:\\Savers\\Snow.scr", "Test Snowfall", false, ""},
                     {"C:\\Savers\\Plain.scr", "Test Snowfall", false, ""}});
  std::vector<std::string> texts;
  for (const LegendEntry& entry : model.Legend()) texts.push_back(entry.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "A = Test Snowfall (Snow.scr) (90 s)",
                       "B = Test Snowfall (Plain.scr) (10 min)",
                   }));
  EXPECT_EQ(model.Legend()[1].tooltip, "C:\\Savers\\Plain.scr");
  EXPECT_EQ(model.Legend()[1].colour, model.Cell(Day("0704")).colour);
  // Savers not offered are named by their file.
  model.OfferSavers({});
  EXPECT_EQ(model.LegendText(), "Screen savers: A = Snow (90 s),  B = Plain (10 min)");
  EXPECT_EQ(Opened(bytes, "0704", words::Lang::Ja).Legend()[1].text, "B = Plain (10 分)");
  EXPECT_EQ(Opened("").LegendText(), "");
}

// A day's tooltip: the date, the saver's name and path, its settings and which entry applies.
TEST_F(EditorModelTest, ADaysTooltipTellsItsSaverAndWhichEntryApplies) {
  const EditorModel model = Opened(kFile + "0103=C:\\Savers\\Plain.scr,300,0,1\n");
  struct Row {
    const char* key;
    const char* tip;
  };
  const Row rows[] = {
      {"0101", "1 January\nSnow\nC:\\Savers\\Snow.scr\n90 s, logon screen\nIts own entry applies."},
      {"0102",
       "2 January\nPlain\nC:\\Savers\\Plain.scr\n10 min\nThe default entry applies.\nIts own entry "
       "cannot be used."},
      {"0103",
       "3 January\nPlain\nC:\\Savers\\Plain.scr\n5 min, off, logon screen\nIts own entry "
       "applies."},
      {"0704", "4 July\nPlain\nC:\\Savers\\Plain.scr\n10 min\nThe default entry applies."},
  };
  for (const Row& row : rows) EXPECT_EQ(model.DayTip(Day(row.key)), row.tip) << row.key;
  const EditorModel nothing = Opened("[Schedule]\n0101=C:\\Savers\\Snow.scr,90,1,1\n");
  EXPECT_EQ(nothing.DayTip(Day("0704")),
            "4 July\nnothing applies; SaverPlan changes nothing on this day");
}

TEST_F(EditorModelTest, TheDefaultsDaysAreSelectedTogether) {
  EditorModel model = Opened(kFile);
  ASSERT_TRUE(model.SelectDefaultDays());
  // Every day but 1 January, whose own entry applies; 2 January's own entry cannot be used.
  EXPECT_EQ(model.Selection().size(), app::kYearDays - 1);
  EXPECT_FALSE(model.Selected(Day("0101")));
  EXPECT_TRUE(model.Selected(Day("0102")));
  EXPECT_EQ(model.Anchor(), Day("0102"));
  // With the default off, it applies to no day: the selection stays.
  EditorModel off = Opened("[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n");
  off.Select(Day("0301"));
  EXPECT_FALSE(off.SelectDefaultDays());
  EXPECT_EQ(off.Selection(), std::vector<std::size_t>{Day("0301")});
}

// The weekdays are those of the year the clock gives, read at each check: past the year's last
// midnight they are the new year's; 29 February has none in a year without it, and its tooltip
// says SaverPlan meets it in leap years only.
TEST_F(EditorModelTest, TheCellsShowTheClocksYearsWeekdays) {
  struct Row {
    int year;
    const char* key;
    int weekday;  // -1: none
    bool weekend;
  };
  const Row rows[] = {
      {2026, "0101", 4, false}, {2026, "0103", 6, true},  {2026, "0104", 0, true},
      {2026, "0105", 1, false}, {2026, "0228", 6, true},  {2026, "0229", -1, false},
      {2026, "0301", 0, true},  {2024, "0229", 4, false}, {2027, "0101", 5, false},
      {0, "0704", -1, false},  // no year read: no weekday
  };
  for (const Row& row : rows) {
    system.today = {7, 4, row.year};
    const EditorModel model = Opened(kFile);
    const DayCell cell = model.Cell(Day(row.key));
    EXPECT_EQ(cell.weekday, row.weekday) << row.year << " " << row.key;
    EXPECT_EQ(cell.weekend, row.weekend) << row.year << " " << row.key;
  }
  system.today = {12, 31, 2026};
  EditorModel model = Opened(kFile, "1231");
  EXPECT_EQ(model.ClockYear(), 2026);
  EXPECT_EQ(model.WeekdaysNote(), "Weekdays of 2026; the schedule repeats every year.");
  EXPECT_EQ(model.DayTip(Day("0103")),
            "3 January (Sat)\nPlain\nC:\\Savers\\Plain.scr\n10 min\nThe default entry applies.");
  EXPECT_EQ(model.DayTip(Day("0229")),
            "29 February\nPlain\nC:\\Savers\\Plain.scr\n10 min\nThe default entry applies.\n"
            "2026 has no 29 February: SaverPlan meets this day in leap years only.");
  system.today = {1, 1, 2027};
  ASSERT_TRUE(model.ClockMoved());
  EXPECT_EQ(model.ClockYear(), 2027);
  EXPECT_EQ(model.Cell(Day("0103")).weekday, 0);
  EXPECT_EQ(model.WeekdaysNote(), "Weekdays of 2027; the schedule repeats every year.");
  EXPECT_EQ(model.WeekdayMarks(), (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
  system.today = {1, 1, 2028};
  const EditorModel ja = Opened(kFile, "0101", words::Lang::Ja);
  EXPECT_EQ(ja.WeekdayMarks(),
            (std::vector<std::string>{"日", "月", "火", "水", "木", "金", "土"}));
  EXPECT_EQ(ja.WeekdaysNote(), "曜日は 2028 年のものです。スケジュールは毎年繰り返されます。");
  EXPECT_TRUE(ja.DayTip(Day("0229")).starts_with("2月29日 (火)\n")) << ja.DayTip(Day("0229"));
  system.today = {7, 4, 0};
  EXPECT_EQ(Opened(kFile).WeekdaysNote(), "");
}

// Each legend item says its saver and usual wait, and a click on it selects its days: the
// default's saver the days the default covers (as the button), another its own days.
TEST_F(EditorModelTest, EachLegendItemSelectsTheDaysItCovers) {
  EditorModel model = Opened(kFile +
                             "0103=C:\\Savers\\Plain.scr,300,0,1\n0105=C:\\Savers\\Rain.scr,"
                             "60,1,0\n0106=C:\\Savers\\Rain.scr,60,1,0\n");
  const std::vector<LegendEntry> legend = model.Legend();
  ASSERT_EQ(legend.size(), 3u);
  struct Row {
    const char* label;
    bool byDefault;
    std::vector<const char*> some;  // days among them
    std::size_t count;
    const char* click;  // the tooltip's last line
  };
  const Row rows[] = {
      {"Snow (90 s)", false, {"0101"}, 1, "Click to select its days (1)."},
      // Its own 3 January is not the default's: every day but 1, 3, 5 and 6 January.
      {"Plain (10 min)",
       true,
       {"0102", "0104", "1231"},
       app::kYearDays - 4,
       "Click to select the default entry's days (362)."},
      {"Rain (1 min)", false, {"0105", "0106"}, 2, "Click to select its days (2)."},
  };
  for (std::size_t i = 0; i < legend.size(); ++i) {
    const Row& row = rows[i];
    EXPECT_EQ(legend[i].label, row.label);
    EXPECT_EQ(legend[i].byDefault, row.byDefault) << row.label;
    EXPECT_TRUE(legend[i].tip.ends_with(std::string("\n") + row.click)) << legend[i].tip;
    ASSERT_TRUE(model.SelectLegendDays(i)) << row.label;
    EXPECT_EQ(model.Selection(), legend[i].days) << row.label;
    EXPECT_EQ(model.Selection().size(), row.count) << row.label;
    EXPECT_EQ(model.Anchor(), legend[i].days.front());
    for (const char* key : row.some) EXPECT_TRUE(model.Selected(Day(key))) << row.label << key;
    // Every day selected shows that item's saver.
    for (const std::size_t day : model.Selection())
      EXPECT_EQ(model.Cell(day).mark, legend[i].mark) << row.label << " " << day;
  }
  // The default's item selects what the button does.
  EditorModel button = Opened(kFile + "0103=C:\\Savers\\Plain.scr,300,0,1\n");
  ASSERT_TRUE(button.SelectDefaultDays());
  EXPECT_EQ(button.Selection(), button.Legend()[1].days);
  // An item beyond the legend selects nothing and keeps the selection.
  model.Select(Day("0301"));
  EXPECT_FALSE(model.SelectLegendDays(legend.size()));
  EXPECT_EQ(model.Selection(), std::vector<std::size_t>{Day("0301")});
  // Then a field changed edits exactly those days: Rain's two days become Snow's.
  ASSERT_TRUE(model.SelectLegendDays(2));
  EXPECT_EQ(model.EditSelection(FieldEdit::File("C:\\Savers\\Snow.scr")).changed, 2u);
  EXPECT_EQ(model.Legend().size(), 2u);
}

TEST(EditorWait, SecondsThatAreNoWholeMinutesAreShownAsTheyAre) {
  struct Row {
    std::int32_t seconds;
    bool whole;
    std::int32_t minutes;
  };
  for (const Row& row : {Row{600, true, 10}, Row{90, false, 1}, Row{0, true, 0}, Row{59, false, 0},
                         Row{-60, false, -1}}) {
    const WaitShown shown = ShowWait(row.seconds);
    EXPECT_EQ(shown.wholeMinutes, row.whole) << row.seconds;
    EXPECT_EQ(shown.minutes, row.minutes) << row.seconds;
    EXPECT_EQ(shown.seconds, row.seconds);
  }
}

TEST(EditorWait, MinutesTypedAreReadAsTheySayUpToOneBeyondTheMost) {
  struct Row {
    const char* typed;
    std::optional<std::int32_t> minutes;
  };
  const Row rows[] = {
      {"5", 5},
      {"  15\t", 15},
      {"0", 0},                          // below Windows' least, 1 minute: refused by the model
      {"9999", 9999},                    // Windows' most
      {"10000", 10000},                  // beyond it
      {"99999999999999999", 10000},      // no overflow on the way
      {"\xEF\xBC\x91\xEF\xBC\x92", 12},  // full-width "１２"
      {"\xE3\x80\x80"
       "3\xE3\x80\x80",
       3},  // ideographic blanks around it
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-5", std::nullopt},
      {"1 5", std::nullopt},
      {"5m", std::nullopt},
      {"\xEF\xBC", std::nullopt},  // half a full-width digit
  };
  for (const Row& row : rows) EXPECT_EQ(MinutesFromText(row.typed), row.minutes) << row.typed;
  EXPECT_EQ(kMinWaitMinutes, 1);
  EXPECT_EQ(kMaxWaitMinutes, 9999);
}

// Every full-width digit (U+FF10 to U+FF19, what a Japanese input method types) reads as its
// digit, alone, in pairs and mixed with ASCII digits; the forms beside them are no digits.
TEST(EditorWait, EveryFullWidthDigitReadsAsItsDigit) {
  const auto wide = [](int digit) {
    return std::string("\xEF\xBC") + static_cast<char>(0x90 + digit);
  };
  const auto ascii = [](int digit) { return std::string(1, static_cast<char>('0' + digit)); };
  for (int a = 0; a <= 9; ++a) {
    EXPECT_EQ(MinutesFromText(wide(a)), a) << a;
    for (int b = 0; b <= 9; ++b) {
      const struct {
        std::string typed;
        int minutes;
      } forms[] = {
          {wide(a) + wide(b), a * 10 + b},
          {wide(a) + ascii(b), a * 10 + b},
          {ascii(a) + wide(b), a * 10 + b},
          {ascii(a) + wide(b) + wide(a), a * 100 + b * 10 + a},
      };
      for (const auto& form : forms)
        EXPECT_EQ(MinutesFromText(form.typed), form.minutes) << form.typed;
    }
  }
  // U+FF0F (／) and U+FF1A (：) stand beside the digits.
  for (const char* neighbour : {"\xEF\xBC\x8F", "\xEF\xBC\x9A", "1\xEF\xBC\x9A"})
    EXPECT_EQ(MinutesFromText(neighbour), std::nullopt) << neighbour;
}

TEST(ProgramHeadTest, OnlyAnMzHeaderPointingAtAPeHeaderIsAProgram) {
  std::string program(0x80, '\0');
  program[0] = 'M';
  program[1] = 'Z';
  program[0x3C] = 0x40;
  program.replace(0x40, 4, "PE\0\0"s);
  std::string farHeader = program;  // the PE header beyond the bytes read
  farHeader[0x3C] = 0x7E;
  std::string dosOnly = program;
  dosOnly.replace(0x40, 4, "NE\0\0"s);
  struct Row {
    const char* what;
    std::string head;
    ProgramHead verdict;
  };
  const Row rows[] = {
      {"program", program, ProgramHead::Program},
      {"empty", "", ProgramHead::Empty},
      {"text", "[Schedule]\r\n0101=C:\\Savers\\Snow.scr,60,1,0\r\n", ProgramHead::NoProgram},
      {"MZ alone", "MZ", ProgramHead::NoProgram},
      {"no PE header", dosOnly, ProgramHead::NoProgram},
      {"PE header cut off", farHeader, ProgramHead::NoProgram},
      {"offset far beyond", std::string(program).replace(0x3C, 4, "\xFF\xFF\xFF\xFF"s),
       ProgramHead::NoProgram},
  };
  for (const Row& row : rows) EXPECT_EQ(ExamineProgramHead(row.head), row.verdict) << row.what;
}

// Only "MZ" opens a program: with the PE header where it points, every other first two bytes is
// no program.
TEST(ProgramHeadTest, EveryOtherFirstTwoBytesIsNoProgram) {
  std::string head(0x80, '\0');
  head[0x3C] = 0x40;
  head.replace(0x40, 4, "PE\0\0"s);
  std::vector<std::string> programs;
  for (unsigned first = 0; first < 0x10000; ++first) {
    head[0] = static_cast<char>(first & 0xFF);
    head[1] = static_cast<char>(first >> 8);
    if (ExamineProgramHead(head) == ProgramHead::Program) programs.push_back(head.substr(0, 2));
  }
  EXPECT_EQ(programs, std::vector<std::string>{"MZ"});
}

TEST_F(EditorModelTest, ArrowsMoveTheDayAndShiftMakesARange) {
  struct Row {
    const char* from;
    int days;
    int months;
    bool extend;
    std::vector<const char*> selected;
  };
  const Row rows[] = {
      {"0131", 1, 0, false, {"0201"}},
      {"0131", 0, 1, false, {"0229"}},   // the month's last day when it is shorter
      {"0101", -1, 0, false, {"0101"}},  // no day before the first
      {"1231", 0, 1, false, {"1231"}},
      {"0301", 2, 0, true, {"0301", "0302", "0303"}},
      {"0301", -1, 0, true, {"0229", "0301"}},
      {"0301", -1, 0, false, {"0229"}},  // Left
      {"0331", 0, -1, false, {"0229"}},  // Up: the month's last day when it is shorter
      {"0115", 0, 1, true, {}},          // Shift+Down: the days to the same day next month
  };
  EditorModel model = Opened(kFile);
  for (const Row& row : rows) {
    model.Select(Day(row.from));
    if (row.months)
      model.MoveMonth(row.months, row.extend);
    else
      model.Move(row.days, row.extend);
    std::vector<std::size_t> expected;
    for (const char* key : row.selected) expected.push_back(Day(key));
    if (row.selected.empty())
      for (std::size_t day = Day("0115"); day <= Day("0215"); ++day) expected.push_back(day);
    EXPECT_EQ(model.Selection(), expected) << row.from << " " << row.days << " " << row.months;
  }
  model.Select(Day("0105"));
  model.Toggle(Day("0110"));
  model.Toggle(Day("0103"));
  EXPECT_EQ(model.Selection(), (std::vector<std::size_t>{Day("0103"), Day("0105"), Day("0110")}));
  model.Toggle(Day("0105"));
  EXPECT_EQ(model.Selection(), (std::vector<std::size_t>{Day("0103"), Day("0110")}));
}

// Clicks and keys one after another: what is selected, and the anchor a Shift key extends from.
TEST_F(EditorModelTest, SelectionStepsKeepTheirAnchor) {
  using Step = std::function<void(EditorModel&)>;
  const auto select = [](const char* key) {
    return Step([=](EditorModel& m) { m.Select(Day(key)); });
  };
  const auto toggle = [](const char* key) {
    return Step([=](EditorModel& m) { m.Toggle(Day(key)); });
  };
  const auto shiftClick = [](const char* key) {
    return Step([=](EditorModel& m) { m.SelectTo(Day(key)); });
  };
  const auto shiftArrow = [](int days) {
    return Step([=](EditorModel& m) { m.Move(days, true); });
  };
  const auto shiftUpDown = [](int months) {
    return Step([=](EditorModel& m) { m.MoveMonth(months, true); });
  };
  struct Row {
    const char* what;
    std::vector<Step> steps;
    const char* first;  // the days selected, first to last, every one between
    const char* last;
    const char* anchor;
  };
  const Row rows[] = {
      {"toggling the only day keeps it", {select("0105"), toggle("0105")}, "0105", "0105", "0105"},
      {"a Ctrl-clicked day is the anchor",
       {select("0105"), toggle("0110"), shiftClick("0112")},
       "0110",
       "0112",
       "0110"},
      {"two Shift+Right in a row",
       {select("0301"), shiftArrow(1), shiftArrow(1)},
       "0301",
       "0303",
       "0301"},
      {"two Shift+Left in a row",
       {select("0301"), shiftArrow(-1), shiftArrow(-1)},
       "0228",
       "0301",
       "0301"},
      {"Shift+Right then back",
       {select("0301"), shiftArrow(2), shiftArrow(-1)},
       "0301",
       "0302",
       "0301"},
      {"two Shift+Down in a row",
       {select("0115"), shiftUpDown(1), shiftUpDown(1)},
       "0115",
       "0315",
       "0115"},
      {"Shift+Up", {select("0315"), shiftUpDown(-1)}, "0215", "0315", "0315"},
  };
  EditorModel model = Opened(kFile);
  for (const Row& row : rows) {
    for (const Step& step : row.steps) step(model);
    std::vector<std::size_t> expected;
    for (std::size_t day = Day(row.first); day <= Day(row.last); ++day) expected.push_back(day);
    EXPECT_EQ(model.Selection(), expected) << row.what;
    EXPECT_EQ(model.Anchor(), Day(row.anchor)) << row.what;
  }
}

// On/off and secure as the entry test reads them: the low 8 bits of the number.
TEST_F(EditorModelTest, TheSwitchesOfADayReadAsTheirLowEightBits) {
  struct Row {
    const char* items;
    bool active;
    bool secure;
  };
  for (const Row& row : {Row{"256,257", false, true}, Row{"257,256", true, false},
                         Row{"512,1", false, true}, Row{"x,255", false, true}}) {
    EditorModel model =
        Opened("[Schedule]\n0101=C:\\Savers\\Snow.scr,60," + std::string(row.items) + "\n");
    model.Select(Day("0101"));
    EXPECT_EQ(model.SelectionFields().active, row.active) << row.items;
    EXPECT_EQ(model.SelectionFields().secure, row.secure) << row.items;
    EXPECT_EQ(model.ViewSelection().active.value, row.active) << row.items;
  }
}

// A day's wait and switches in any form SaverPlan reads: the window shows what the job's entry test
// reads, and a change of another field writes them back as SaverPlan read them.
TEST_F(EditorModelTest, TheWaitAndSwitchesAreWhatTheJobReads) {
  const struct Row {
    const char* timeout;
    const char* active;
    const char* secure;
  } rows[] = {
      {"abc", "1", "0"},        {"", "x", "1"},           {"10m", "257", "256"},
      {"$258", "0x100", "$1"},  {"0x3C", "-1", "yes"},    {"x3c", "0", "2"},
      {"+90", "", "-256"},      {"-5", "1", "0"},         {"2147483648", "1", "0"},
      {"4294967295", "1", "0"}, {"0xFFFFFFFF", "1", "0"}, {"1e3", "1", "0"},
  };
  for (const Row& row : rows) {
    const std::string value =
        "C:\\Savers\\Snow.scr," + std::string(row.timeout) + "," + row.active + "," + row.secure;
    SCOPED_TRACE(value);
    app::ScreenSaverEntry read;
    app::ItemList items;
    ASSERT_TRUE(app::EntryTest(system, value, read, items));
    EditorModel model = Opened("[Schedule]\n0101=" + value + "\n");
    model.Select(Day("0101"));
    const EntryFields shown = model.SelectionFields();
    EXPECT_EQ(shown.seconds, read.Timeout);
    EXPECT_EQ(shown.active, read.Active != 0);
    EXPECT_EQ(shown.secure, read.Secure != 0);
    ASSERT_FALSE(model.EditSelection(FieldEdit::Secure(!shown.secure)).failure);
    const platform::MemIniFile store(model.Bytes(), system.rules);
    app::ScreenSaverEntry after;
    ASSERT_TRUE(app::EntryTest(system, store.ReadString("Schedule", "0101", ""), after, items));
    EXPECT_EQ(after.Timeout, read.Timeout);
    EXPECT_EQ(after.Active != 0, read.Active != 0);
    EXPECT_EQ(after.Secure != 0, !shown.secure);
  }
}

// DefEnabled set to what SaverPlan reads it as, in whatever form it is written, changes nothing;
// set to the other, it reads so.
TEST_F(EditorModelTest, TheDefaultSwitchSetToWhatItReadsChangesNothing) {
  const struct Row {
    const char* line;
    bool enabled;
  } rows[] = {
      {"DefEnabled=1\n", true},
      {"DefEnabled=$1\n", true},
      {"DefEnabled = 0x10\n", true},
      {"DefEnabled=2\n", true},
      {"defenabled=-1\n", true},
      {"DefEnabled=0\n", false},
      {"DefEnabled=\n", false},
      {"DefEnabled=yes\n", false},
      {"DefEnabled=1 ;on\n", false},
      {"DefEnabled=0x0\n", false},
      {"", false},
  };
  for (const Row& row : rows) {
    const std::string bytes =
        "[OPTION]\n" + std::string(row.line) + "DefScr=C:\\Savers\\Plain.scr,600,1,0\n";
    SCOPED_TRACE(bytes);
    EditorModel model = Opened(bytes);
    ASSERT_EQ(model.DefaultEnabled(), row.enabled);
    model.SetDefaultEnabled(row.enabled);
    EXPECT_EQ(model.Bytes(), bytes);
    EXPECT_FALSE(model.Dirty());
    model.SetDefaultEnabled(!row.enabled);
    EXPECT_TRUE(model.Dirty());
    const platform::MemIniFile store(model.Bytes(), system.rules);
    EXPECT_EQ(app::FlagFromText(store.ReadString("OPTION", "DefEnabled", "")), !row.enabled);
  }
}

// An earlier copy of a key, indented, is never read: its finding still leads to its day.
TEST_F(EditorModelTest, AnIndentedEarlierCopyLeadsToItsDay) {
  const EditorModel model = Opened(
      "[Schedule]\n  \t0105=C:\\Savers\\Plain.scr,60,1,0\n"
      "0105=C:\\Savers\\Snow.scr,60,1,0\n");
  bool found = false;
  for (const analysis::Finding& finding : model.Findings())
    if (finding.line == 2) {
      found = true;
      EXPECT_EQ(model.DayOfFinding(finding), Day("0105")) << analysis::InfoOf(finding.kind).name;
    }
  EXPECT_TRUE(found);
}

TEST_F(EditorModelTest, AFileThatCannotBeOpenedStartsEmptyAndSaysWhy) {
  EditorModel model(system, kSchedule, AsciiOnly, Day("0704"));
  // UTF-8 with a mark, with a character the fake code page lacks.
  const std::optional<Failure> failure =
      model.Open("\xEF\xBB\xBF[Schedule]\r\n0101=C:\\S\xC3\xA9.scr,60,1,0\r\n"s);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->refusal, Refusal::LineNotInCodePage);
  EXPECT_EQ(model.Bytes(), "");
}

// A newcomer's default: set while the default is off (or never set), the same edit switches it
// on, so the schedule saved is one SaverPlan uses; unticking it afterwards stays possible.
TEST_F(EditorModelTest, SettingTheDefaultWhileItIsOffSwitchesItOnInTheSameEdit) {
  const struct Row {
    const char* what;
    std::string bytes;
    FieldEdit edit;
  } rows[] = {
      {"an empty schedule, a saver chosen", "", FieldEdit::File("C:\\Savers\\Plain.scr")},
      {"no DefEnabled, the wait changed", "[OPTION]\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n",
       FieldEdit::Seconds(120)},
      {"DefEnabled=0, off chosen", "[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n",
       FieldEdit::Active(false)},
      {"DefEnabled=yes, which is off",
       "[OPTION]\nDefEnabled=yes\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n", FieldEdit::Secure(true)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EditorModel model = Opened(row.bytes);
    ASSERT_FALSE(model.DefaultEnabled());
    ASSERT_EQ(model.EditDefault(row.edit).changed, 1U);
    EXPECT_TRUE(model.DefaultEnabled());
    EXPECT_EQ(model.Status(), words::Say(words::Lang::En, EditText::EditDefaultSwitchedOn));
    // What SaverPlan does with the bytes: the default applies on a day of no entry.
    const platform::MemIniFile store(model.Bytes(), system.rules);
    EXPECT_TRUE(app::FlagFromText(store.ReadString("OPTION", "DefEnabled", "")));
    ASSERT_NE(model.Cell(Day("0704")).saver, analysis::YearSavers::kNoSaver);
    EXPECT_EQ(model.Report().year[Day("0704")].entry, analysis::Choice::Default);
    model.SetDefaultEnabled(false);
    EXPECT_FALSE(model.DefaultEnabled());
    EXPECT_EQ(model.Cell(Day("0704")).saver, analysis::YearSavers::kNoSaver);
  }
  // A default already on is edited alone and the status says nothing of it.
  EditorModel on = Opened(kFile);
  ASSERT_EQ(on.EditDefault(FieldEdit::Seconds(120)).changed, 1U);
  EXPECT_EQ(on.Status(), "");
}

TEST_F(EditorModelTest, ANewScheduleSaysWhereToBeginAndAnOpenedFileDoesNot) {
  EditorModel fresh(system, kSchedule, AsciiOnly, Day("0704"));
  ASSERT_FALSE(fresh.Open(std::nullopt, std::nullopt));
  EXPECT_EQ(fresh.Status(), words::Say(words::Lang::En, EditText::EditStartNew));
  EXPECT_EQ(Opened("").Status(), "");  // an empty file that is there
  EXPECT_EQ(Opened(kFile).Status(), "");
}

// A day on no entry where the default does not apply reads as the checker says: nothing applies,
// and never as a day of the default.
TEST_F(EditorModelTest, DaysWhereNothingAppliesAreSaidSoInThePanel) {
  using words::Say;
  const struct Row {
    const char* what;
    std::string bytes;
    std::vector<const char*> days;
    std::string said;
  } rows[] = {
      {"no default", "", {"0301"}, Say(words::Lang::En, EditText::EditDayNothing)},
      {"the default off",
       "[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n",
       {"0301"},
       Say(words::Lang::En, EditText::EditDayNothing)},
      {"the default's file missing",
       "[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Gone.scr,600,1,0\n",
       {"0301", "0302"},
       Say(words::Lang::En, EditText::EditDaysNothing, {2})},
      {"the default on", kFile, {"0301"}, Say(words::Lang::En, EditText::EditDayDefault)},
      {"the default on, two days",
       kFile,
       {"0301", "0302"},
       Say(words::Lang::En, EditText::EditDaysNoneOwn, {2})},
      {"an own entry, no default",
       "[Schedule]\n0301=C:\\Savers\\Snow.scr,60,1,0\n",
       {"0301"},
       Say(words::Lang::En, EditText::EditDayOwn)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EditorModel model = Opened(row.bytes);
    model.Select(Day(row.days.front()));
    if (row.days.size() > 1) model.SelectTo(Day(row.days.back()));
    EXPECT_EQ(model.OwnershipText(), row.said);
  }
}

// Minutes outside Windows' 1 to 9999 are refused with the range, the wait kept as it was; those
// within are set; no number yet and the minutes shown change nothing.
TEST_F(EditorModelTest, MinutesOutsideTheRangeAreRefusedAndTheWaitKept) {
  using words::Say;
  const struct Row {
    const char* typed;
    bool forDefault;
    std::int32_t seconds;  // the wait after it
    std::string status;
  } rows[] = {
      {"0", false, 90,
       Say(words::Lang::En, EditText::EditMinutesOutOfRange,
           {"0", 1, 9999, Say(words::Lang::En, EditText::EditDaySeconds, {90})})},
      {"10000", false, 90,
       Say(words::Lang::En, EditText::EditMinutesOutOfRange,
           {"10000", 1, 9999, Say(words::Lang::En, EditText::EditDaySeconds, {90})})},
      {"10000", true, 600,
       Say(words::Lang::En, EditText::EditMinutesOutOfRange,
           {"10000", 1, 9999, Say(words::Lang::En, EditText::EditDayMinutes, {10})})},
      {"9999", false, 599940, ""},
      {"1", true, 60, ""},
      {"", false, 90, ""},
      {"1", false, 90, ""},  // 90 s shows as 1 minute: the seconds are kept
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    EditorModel model = Opened(kFile);
    model.Select(Day("0101"));  // Snow, 90 s
    model.TypeMinutes(row.forDefault, row.typed);
    EXPECT_EQ(row.forDefault ? model.DefaultFields().seconds : model.SelectionFields().seconds,
              row.seconds);
    EXPECT_EQ(model.Status(), row.status);
  }
  // Days whose waits differ keep each its own.
  EditorModel mixed = Opened(kFile);
  mixed.Select(Day("0101"));
  mixed.SelectTo(Day("0103"));
  const std::string before = mixed.Bytes();
  mixed.TypeMinutes(false, "0");
  EXPECT_EQ(mixed.Bytes(), before);
  EXPECT_EQ(mixed.Status(),
            Say(words::Lang::En, EditText::EditMinutesOutOfRange,
                {"0", 1, 9999, Say(words::Lang::En, EditText::EditMinutesKeptMixed)}));
}

// The year's keys, each from a day, alone and with Shift: where the focus goes, and the range.
TEST_F(EditorModelTest, TheYearsKeysMoveAsInACalendarAndShiftMakesARange) {
  using Key = EditorModel::Key;
  const struct Row {
    Key key;
    const char* from;
    const char* to;
  } rows[] = {
      {Key::Home, "0315", "0301"},      {Key::End, "0315", "0331"},
      {Key::End, "0210", "0229"},       {Key::PageUp, "0331", "0229"},
      {Key::PageDown, "0115", "0215"},  {Key::PageDown, "1215", "1215"},
      {Key::YearStart, "0704", "0101"}, {Key::YearEnd, "0704", "1231"},
      {Key::Today, "0101", "0704"},     {Key::Today, "1231", "0704"},
  };
  EditorModel model = Opened(kFile);  // today is 4 July
  for (const Row& row : rows)
    for (const bool extend : {false, true}) {
      SCOPED_TRACE(std::string(row.from) + " to " + row.to + (extend ? " with Shift" : ""));
      model.Select(Day(row.from));
      model.Press(row.key, extend);
      EXPECT_EQ(model.Focus(), Day(row.to));
      EXPECT_EQ(model.Anchor(), extend ? Day(row.from) : Day(row.to));
      std::vector<std::size_t> expected;
      const std::size_t a = extend ? std::min(Day(row.from), Day(row.to)) : Day(row.to);
      const std::size_t b = extend ? std::max(Day(row.from), Day(row.to)) : Day(row.to);
      for (std::size_t day = a; day <= b; ++day) expected.push_back(day);
      EXPECT_EQ(model.Selection(), expected);
    }
}

// After any run of Shift+keys the focus is the range's moving end, its other end the anchor, and
// a plain arrow then moves from the focus: checked over every key from several days.
TEST_F(EditorModelTest, TheFocusIsTheMovingEndOfARangeAndTheNextKeyMovesFromIt) {
  using Key = EditorModel::Key;
  const Key keys[] = {Key::Left,   Key::Right,    Key::Up,        Key::Down,    Key::Home, Key::End,
                      Key::PageUp, Key::PageDown, Key::YearStart, Key::YearEnd, Key::Today};
  EditorModel model = Opened(kFile);
  for (const char* start : {"0101", "0229", "0704", "1231"})
    for (const Key first : keys)
      for (const Key second : keys) {
        model.Select(Day(start));
        model.Press(first, true);
        model.Press(second, true);
        const std::size_t focus = model.Focus();
        const std::vector<std::size_t>& selection = model.Selection();
        ASSERT_FALSE(selection.empty());
        EXPECT_EQ(model.Anchor(), Day(start));
        EXPECT_EQ(std::min(focus, model.Anchor()), selection.front());
        EXPECT_EQ(std::max(focus, model.Anchor()), selection.back());
        EXPECT_EQ(selection.size(), selection.back() - selection.front() + 1);
        model.Press(Key::Right, false);
        EXPECT_EQ(model.Selection(),
                  std::vector<std::size_t>{std::min(focus + 1, app::kYearDays - 1)});
      }
}

TEST_F(EditorModelTest, CtrlASelectsEveryDayAndKeepsTheAnchor) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0310"));
  model.SelectAll();
  EXPECT_EQ(model.Selection().size(), app::kYearDays);
  EXPECT_EQ(model.Anchor(), Day("0310"));
  EXPECT_EQ(model.ViewSelection().own, 2U);  // the two days of their own entry
  model.Press(EditorModel::Key::Right, true);
  EXPECT_EQ(model.Selection().size(), 2U);
}

// A schedule this user may not save over, or one that could not be opened, takes no edit from the
// start: every gesture changes nothing, so no work is made that cannot be saved.
TEST_F(EditorModelTest, AScheduleThatCannotBeSavedOverTakesNoEdit) {
  const std::vector<std::function<void(EditorModel&)>> gestures = {
      [](EditorModel& m) { m.EditSelection(FieldEdit::File("C:\\Savers\\Snow.scr")); },
      [](EditorModel& m) { m.EditSelection(FieldEdit::Active(false)); },
      [](EditorModel& m) { m.TypeMinutes(false, "7"); },
      [](EditorModel& m) { m.TypeMinutes(true, "7"); },
      [](EditorModel& m) { m.EditDefault(FieldEdit::Secure(true)); },
      [](EditorModel& m) { m.SetDefaultEnabled(false); },
      [](EditorModel& m) { m.ReturnSelectionToDefault(); },
  };
  for (const ScheduleAccess access : {ScheduleAccess::Managed, ScheduleAccess::ReadOnlyFile})
    for (const auto& gesture : gestures) {
      EditorModel model = Opened(kFile);
      model.SetAccess(access);
      ASSERT_TRUE(model.ReadOnly());
      model.Select(Day("0101"));
      gesture(model);
      EXPECT_EQ(model.Bytes(), kFile);
      EXPECT_FALSE(model.Dirty());
    }
  EditorModel writable = Opened(kFile);
  EXPECT_FALSE(writable.ReadOnly());
  writable.Select(Day("0101"));
  writable.EditSelection(FieldEdit::Active(false));
  EXPECT_TRUE(writable.Dirty());
  // A file that could not be read is read-only whatever its access.
  system.locked.insert(kSchedule);
  EditorModel unread(system, kSchedule, AsciiOnly, Day("0704"));
  unread.Open(std::nullopt, platform::FileStamp{});
  EXPECT_TRUE(unread.ReadOnly());
  unread.EditDefault(FieldEdit::File("C:\\Savers\\Plain.scr"));
  EXPECT_FALSE(unread.Dirty());
}

// ---- Reading what the window shows

// Everything the window reads of the model, as text, in one string.
std::string EverythingShown(const EditorModel& model) {
  std::string shown = model.LegendText() + "|" + model.OwnershipText() + "|" + model.DaysHeading() +
                      "|" + model.Title() + "|" + model.FindingsHeading() + "|" +
                      model.CheckFailure() + "|" + model.Status() + "|";
  for (const LegendEntry& entry : model.Legend())
    shown += entry.text + entry.tip + entry.name + entry.tooltip + "|";
  for (std::size_t day = 0; day < app::kYearDays; ++day) {
    const DayCell cell = model.Cell(day);
    shown += std::string(1, cell.mark) + std::to_string(cell.colour) + (cell.off ? "o" : "") +
             model.DayTip(day) + model.DayDescription(day) + model.DayName(day) + "|";
  }
  for (const FindingRow& row : model.FindingRows())
    shown += row.text + (row.finding ? std::to_string(*row.finding) : "-") + "|";
  for (const std::string& file : model.ShownFiles()) shown += file + "|";
  const SelectionView view = model.ViewSelection();
  shown += view.file.value + std::to_string(view.own) + std::to_string(view.days);
  return shown;
}

// Reading every part of what the window shows, twice, changes nothing and reads the same.
TEST_F(EditorModelTest, ReadingWhatTheWindowShowsChangesNothing) {
  const std::string files[] = {
      "",
      kFile,
      kFile + "0103=C:\\Savers\\Rain.scr,95,0,1\n0104=c:\\savers\\RAIN.SCR,600,1,0\n",
      "[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n0101=x\n",
  };
  for (const std::string& bytes : files)
    for (const char* selected : {"0101", "0704"}) {
      EditorModel model = Opened(bytes);
      model.OfferSavers({{"C:\\Savers\\Snow.scr", "Test Snowfall", true, ""},
                         {"C:\\Savers\\Rain.scr", "Test Snowfall", false, ""}});
      model.Select(Day(selected));
      model.SelectTo(Day("0105"));
      const std::uint64_t generation = model.StatusGeneration();
      const std::vector<LegendEntry> legend = model.Legend();
      const std::string first = EverythingShown(model);
      EXPECT_EQ(EverythingShown(model), first) << bytes;
      EXPECT_EQ(model.Bytes(), bytes);
      EXPECT_FALSE(model.Dirty());
      EXPECT_EQ(model.StatusGeneration(), generation);
      ASSERT_EQ(model.Legend().size(), legend.size());
      for (std::size_t i = 0; i < legend.size(); ++i)
        EXPECT_EQ(model.Legend()[i].text + model.Legend()[i].tip, legend[i].text + legend[i].tip);
    }
}

// A screen reader hears each day named as the legend and the tooltip name its saver.
TEST_F(EditorModelTest, AScreenReaderHearsWhatAppliesOnEachDay) {
  EditorModel model = Opened(kFile + "0103=C:\\Savers\\Plain.scr,300,0,1\n");
  struct Row {
    const char* key;
    const char* name;
  };
  const Row rows[] = {
      {"0101", "1 January: Snow, 90 seconds, on; logon screen on resume"},
      {"0102",
       "2 January: Plain, 10 minutes, on; by the default entry; its own entry cannot be "
       "used"},
      {"0103", "3 January: Plain, 5 minutes, off; logon screen on resume"},
      {"0704", "4 July: Plain, 10 minutes, on; by the default entry"},
  };
  for (const Row& row : rows) EXPECT_EQ(model.DayName(Day(row.key)), row.name) << row.key;
  // Named as the lists name the savers offered, the same name as the legend's.
  model.OfferSavers({{"C:\\Savers\\Plain.scr", "Plain Colour", true, ""}});
  EXPECT_EQ(model.DayDescription(Day("0704")),
            "Plain Colour, 10 minutes, on; by the default entry");
  EXPECT_EQ(model.Legend()[1].name, "Plain Colour");
  EXPECT_EQ(Opened("").DayName(Day("0301")),
            "1 March: nothing applies; SaverPlan changes nothing on this day");
  EXPECT_EQ(Opened(kFile, "0704", words::Lang::Ja).DayDescription(Day("0101")),
            "Snow、90 秒、オン、[再開時にログオン画面に戻る] はオン");
}

// The heading of the day's entry: one day, a range from its first to its last, or a count.
TEST_F(EditorModelTest, TheDaysHeadingSaysTheDayTheRangeOrHowMany) {
  struct Row {
    std::vector<const char*> clicks;  // the first selects, the others add (Ctrl-click)
    const char* range;                // Shift-click from the first, when set
    const char* heading;
  };
  const Row rows[] = {
      {{"0704"}, nullptr, "Entry of the day: 4 July"},
      {{"0228"}, "0301", "Entry of the day: 28 February to 1 March"},
      {{"1231"}, "1230", "Entry of the day: 30 December to 31 December"},
      {{"0101", "0103"}, nullptr, "Entry of the day: 2 days"},
      // Three days with a gap, as many as a range of three would be only without it.
      {{"0101", "0102", "0104"}, nullptr, "Entry of the day: 3 days"},
      {{"0101", "0102", "0103"}, nullptr, "Entry of the day: 1 January to 3 January"},
  };
  for (const Row& row : rows) {
    EditorModel model = Opened(kFile);
    model.Select(Day(row.clicks.front()));
    for (std::size_t i = 1; i < row.clicks.size(); ++i) model.Toggle(Day(row.clicks[i]));
    if (row.range) model.SelectTo(Day(row.range));
    EXPECT_EQ(model.DaysHeading(), row.heading) << row.heading;
  }
  EditorModel all = Opened(kFile);
  all.SelectAll();
  EXPECT_EQ(all.DaysHeading(), "Entry of the day: 1 January to 31 December");
}

// The title: the file's name, "(new schedule)" while no file was there when it was opened or
// saved, "(read-only)", a star while edited; what the disk holds later changes none of it.
TEST_F(EditorModelTest, TheTitleIsMadeOfTheFactsOfTheOpenAndTheSave) {
  struct Row {
    bool there;
    ScheduleAccess access;
    bool edited;
    const char* title;
  };
  const Row rows[] = {
      {true, ScheduleAccess::Writable, false, "Schedule.txt - SaverPlanEdit"},
      {true, ScheduleAccess::Writable, true, "*Schedule.txt - SaverPlanEdit"},
      {false, ScheduleAccess::Writable, false, "Schedule.txt (new schedule) - SaverPlanEdit"},
      {false, ScheduleAccess::Writable, true, "*Schedule.txt (new schedule) - SaverPlanEdit"},
      {true, ScheduleAccess::ReadOnlyFile, false, "Schedule.txt (read-only) - SaverPlanEdit"},
  };
  for (const Row& row : rows) {
    EditorModel model(system, kSchedule, AsciiOnly, Day("0704"));
    model.SetAccess(row.access);
    if (row.there)
      model.Open(kFile, platform::FileStamp{});
    else
      model.Open(std::nullopt, std::nullopt);
    if (row.edited) model.EditDefault(FieldEdit::File("C:\\Savers\\Snow.scr"));
    EXPECT_EQ(model.Title(), row.title) << row.title;
  }
  // Saved, a new schedule is a file; the title asks the disk nothing.
  EditorModel model(system, kSchedule, AsciiOnly, Day("0704"));
  model.Open(std::nullopt, std::nullopt);
  model.EditDefault(FieldEdit::File("C:\\Savers\\Snow.scr"));
  ASSERT_TRUE(model.Dirty());
  ASSERT_EQ(model.BeginSave().action, SaveAction::Write);
  model.Written(std::nullopt, platform::FileStamp{}, "");
  EXPECT_EQ(model.Title(), "Schedule.txt - SaverPlanEdit");
  model.SetShownPath("D:\\My Tools\\Plan.txt");
  EXPECT_EQ(model.Title(), "Plan.txt - SaverPlanEdit");
}

// One rule for "the same file": the lists, the legend and the fields all compare names by it.
TEST_F(EditorModelTest, OneRuleTellsWhetherTwoNamesAreOneFile) {
  const EditorModel model = Opened(kFile);
  struct Row {
    const char* a;
    const char* b;
    bool same;
  };
  const Row rows[] = {
      {"C:\\Savers\\Snow.scr", "c:\\savers\\SNOW.SCR", true},
      {"C:\\Savers\\Snow.scr", "C:\\Savers\\Snow.scr", true},
      {"C:\\Savers\\Snow.scr", "C:\\Savers\\Snow.scr ", false},
      {"C:\\Savers\\Snow.scr", "C:\\Savers\\Snow2.scr", false},
      {"Snow.scr", "C:\\Savers\\Snow.scr", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(model.SameFile(row.a, row.b), row.same) << row.a << " " << row.b;
    EXPECT_EQ(model.FileKey(row.a) == model.FileKey(row.b), row.same) << row.a << " " << row.b;
  }
}

// The files the lists must hold: the year's, the default's, and the selection's, even one whose
// own entry cannot be used and so is in no day of the year.
TEST_F(EditorModelTest, TheListsHoldEveryFileTheWindowShows) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0102"));
  const std::vector<std::string> files = model.ShownFiles();
  for (const char* file : {"C:\\Savers\\Snow.scr", "C:\\Savers\\Plain.scr", "C:\\Savers\\Gone.scr"})
    EXPECT_NE(std::find(files.begin(), files.end(), file), files.end()) << file;
  // With the default off, its file is still shown in its panel.
  EXPECT_EQ(Opened("[OPTION]\nDefScr=C:\\Savers\\Rain.scr,600,1,0\n").ShownFiles(),
            std::vector<std::string>{"C:\\Savers\\Rain.scr"});
}

}  // namespace
}  // namespace edit

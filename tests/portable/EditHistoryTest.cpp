// SaverPlanEdit's Undo, Redo, Copy and Paste, on the model: tables of gestures with the bytes and
// the unsaved state after each, and generated runs of gestures checked against the states they
// went through.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FakeSystem.h"
#include "app/Calendar.h"
#include "edit/EditorModel.h"

namespace edit {
namespace {

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

std::optional<std::string> AsciiOnly(std::string_view utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  return std::string(utf8);
}

std::size_t Day(const char* key) {
  return *app::DayOfKey(key);
}

class EditHistoryTest : public ::testing::Test {
 protected:
  EditHistoryTest() {
    for (const char* file : {"C:\\Savers\\Snow.scr", "C:\\Savers\\Plain.scr"})
      system.files[file] = "";
  }
  EditorModel Opened(const std::string& bytes) {
    EditorModel model(system, kSchedule, AsciiOnly, Day("0704"));
    EXPECT_FALSE(model.Open(bytes, platform::FileStamp{bytes.size(), 1}));
    return model;
  }
  testing_support::FakeSystem system;
};

const std::string kHead = "; mine\n[OPTION]\nDefEnabled=1\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n";
const std::string kFile = kHead + "[Schedule]\n0101=C:\\Savers\\Snow.scr,90,1,1\n";

using Gesture = std::function<void(EditorModel&)>;

Gesture SelectDays(const char* from, const char* to) {
  return [=](EditorModel& m) {
    m.Select(Day(from));
    m.SelectTo(Day(to));
  };
}
Gesture Then(Gesture a, Gesture b) {
  return [=](EditorModel& m) {
    a(m);
    b(m);
  };
}
const Gesture kUndo = [](EditorModel& m) { m.Undo(); };
const Gesture kRedo = [](EditorModel& m) { m.Redo(); };
const Gesture kSave = [](EditorModel& m) {
  m.Written(std::nullopt, platform::FileStamp{9, 2}, "");
};
const Gesture kCopy = [](EditorModel& m) { m.Copy(); };
const Gesture kPaste = [](EditorModel& m) { m.Paste(); };
Gesture Wait(std::int32_t seconds, bool typed = false) {
  return [=](EditorModel& m) { m.EditSelection(FieldEdit::Seconds(seconds), typed); };
}

struct Step {
  const char* what;
  Gesture gesture;
  std::string bytes;  // after the gesture
  bool dirty;
  bool canUndo;
  bool canRedo;
};

void Play(EditorModel& model, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    step.gesture(model);
    EXPECT_EQ(model.Bytes(), step.bytes) << step.what;
    EXPECT_EQ(model.Dirty(), step.dirty) << step.what;
    EXPECT_EQ(model.CanUndo(), step.canUndo) << step.what;
    EXPECT_EQ(model.CanRedo(), step.canRedo) << step.what;
  }
}

TEST_F(EditHistoryTest, EditsAreUndoneAndRedoneToTheBytesTheyHadAndBackToTheFileNotDirty) {
  const std::string wait300 = kHead + "[Schedule]\n0101=C:\\Savers\\Snow.scr,300,1,1\n";
  const std::string pasted = wait300 +
                             "0301=C:\\Savers\\Snow.scr,300,1,1\n"
                             "0302=C:\\Savers\\Snow.scr,300,1,1\n";
  const std::string off =
      "; mine\n[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n"
      "[Schedule]\n0101=C:\\Savers\\Snow.scr,300,1,1\n";
  const std::string defaulted = kHead + "[Schedule]\n";
  EditorModel model = Opened(kFile);
  Play(
      model,
      {
          {"nothing to undo yet", kUndo, kFile, false, false, false},
          {"a day's wait", Then(SelectDays("0101", "0101"), Wait(300)), wait300, true, true, false},
          {"undo it", kUndo, kFile, false, false, true},
          {"redo it", kRedo, wait300, true, true, false},
          {"nothing more to redo", kRedo, wait300, true, true, false},
          {"copy 0101, paste on two days", Then(kCopy, Then(SelectDays("0301", "0302"), kPaste)),
           pasted, true, true, false},
          {"undo the paste", kUndo, wait300, true, true, true},
          {"a new edit drops the redo", [](EditorModel& m) { m.SetDefaultEnabled(false); }, off,
           true, true, false},
          {"undo the switch", kUndo, wait300, true, true, true},
          {"back to the day", SelectDays("0101", "0101"), wait300, true, true, true},
          {"to the default", [](EditorModel& m) { m.ReturnSelectionToDefault(); }, defaulted, true,
           true, false},
          {"undo to the day", kUndo, wait300, true, true, true},
          {"undo to the file", kUndo, kFile, false, false, true},
          {"redo twice", Then(kRedo, kRedo), defaulted, true, true, false},
      });
}

TEST_F(EditHistoryTest, ASaveKeepsTheHistoryAndUndoPastItMakesTheDocumentDifferAgain) {
  const std::string wait60 = kHead + "[Schedule]\n0101=C:\\Savers\\Snow.scr,60,1,1\n";
  const std::string wait120 = kHead + "[Schedule]\n0101=C:\\Savers\\Snow.scr,120,1,1\n";
  EditorModel model = Opened(kFile);
  model.Select(Day("0101"));
  Play(model, {
                  {"first wait", Wait(60), wait60, true, true, false},
                  {"saved", kSave, wait60, false, true, false},
                  {"second wait", Wait(120), wait120, true, true, false},
                  {"undo to the saved bytes", kUndo, wait60, false, true, true},
                  {"undo past the save", kUndo, kFile, true, false, true},
                  {"redo to the saved bytes", kRedo, wait60, false, true, true},
              });
}

TEST_F(EditHistoryTest, AReloadStartsTheHistoryAnew) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0101"));
  model.EditSelection(FieldEdit::Seconds(60));
  ASSERT_TRUE(model.CanUndo());
  model.Reloaded(kFile, platform::FileStamp{kFile.size(), 3});
  EXPECT_FALSE(model.CanUndo());
  EXPECT_FALSE(model.Undo());
  EXPECT_EQ(model.Bytes(), kFile);
  EXPECT_FALSE(model.Dirty());
}

TEST_F(EditHistoryTest, UndoAndRedoSelectTheDaysTheStepWasMadeOn) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0301"));
  model.SelectTo(Day("0303"));
  model.EditSelection(FieldEdit::Active(false));
  const std::vector<std::size_t> edited = model.Selection();
  model.Select(Day("1224"));
  ASSERT_TRUE(model.Undo());
  EXPECT_EQ(model.Selection(), edited);
  EXPECT_EQ(model.Anchor(), Day("0301"));
  model.Select(Day("1224"));
  ASSERT_TRUE(model.Redo());
  EXPECT_EQ(model.Selection(), edited);
  EXPECT_FALSE(model.ViewSelection().active.value);
}

TEST_F(EditHistoryTest, ChangesTypedIntoOneBoxAreOneStepUntilTheBoxIsLeft) {
  EditorModel model = Opened(kFile);
  model.Select(Day("0101"));
  const std::string wait = kHead + "[Schedule]\n0101=C:\\Savers\\Snow.scr,";
  Play(model, {
                  {"typed 1", Wait(60, true), wait + "60,1,1\n", true, true, false},
                  {"typed 15", Wait(900, true), wait + "900,1,1\n", true, true, false},
                  {"one undo takes back both", kUndo, kFile, false, false, true},
                  {"redo gives both", kRedo, wait + "900,1,1\n", true, true, false},
                  // After an undo or redo, typing again is a step of its own.
                  {"typed 2 after redo", Wait(120, true), wait + "120,1,1\n", true, true, false},
                  {"its undo", kUndo, wait + "900,1,1\n", true, true, true},
              });
  model.Redo();
  model.EndTyping();
  model.EditSelection(FieldEdit::Seconds(180), true);
  model.Undo();
  EXPECT_EQ(model.Bytes(), wait + "120,1,1\n") << "typing after the box was left";
  // A typed change of the default is not joined to one of the days.
  model.EditSelection(FieldEdit::Seconds(240), true);
  model.EditDefault(FieldEdit::Seconds(240), true);
  model.Undo();
  EXPECT_EQ(model.Bytes(), wait + "240,1,1\n");
}

TEST_F(EditHistoryTest, PasteSetsEveryDayOfTheSelectionAsOneStep) {
  const std::string snow = "C:\\Savers\\Snow.scr,90,1,1\n";
  const std::string offDefault =
      "; mine\n[OPTION]\nDefEnabled=0\nDefScr=C:\\Savers\\Plain.scr,600,1,0\n[Schedule]\n";
  struct Row {
    const char* what;
    std::string file;
    const char* copyFrom;
    const char* from;
    const char* to;
    std::string pasted;
    std::size_t changed;
  };
  const std::vector<Row> rows = {
      {"a day's own entry onto a range", kFile, "0101", "0102", "0103",
       kFile + "0102=" + snow + "0103=" + snow, 2},
      {"onto days of which one has it already", kFile, "0101", "0101", "0102",
       kFile + "0102=" + snow, 1},
      {"a day on the default gives the days back to it",
       kFile + "0102=" + snow + "0103=C:\\Savers\\Plain.scr,60,0,0\n", "0301", "0101", "0103",
       kHead + "[Schedule]\n", 3},
      // The default switched off: a day on it that copies the default's values still gets its
      // own, else nothing would apply on it.
      {"an entry that reads as the default's onto a day on the switched-off default",
       offDefault + "0101=C:\\Savers\\Plain.scr,600,1,0\n", "0101", "0102", "0102",
       offDefault + "0101=C:\\Savers\\Plain.scr,600,1,0\n0102=C:\\Savers\\Plain.scr,600,1,0\n", 1},
  };
  for (const Row& row : rows) {
    EditorModel model = Opened(row.file);
    EXPECT_FALSE(model.CanPaste()) << row.what;
    EXPECT_EQ(model.Paste().changed, 0u) << "nothing copied: " << row.what;
    model.Select(Day(row.copyFrom));
    model.Copy();
    ASSERT_TRUE(model.CanPaste()) << row.what;
    model.Select(Day(row.from));
    model.SelectTo(Day(row.to));
    const EditOutcome outcome = model.Paste();
    EXPECT_FALSE(outcome.failure) << row.what;
    EXPECT_EQ(outcome.changed, row.changed) << row.what;
    EXPECT_EQ(model.Bytes(), row.pasted) << row.what;
    ASSERT_TRUE(model.Undo()) << row.what;
    EXPECT_EQ(model.Bytes(), row.file) << "one step: " << row.what;
    EXPECT_FALSE(model.Dirty()) << row.what;
  }
}

TEST_F(EditHistoryTest, EarlierCopiesPutBackByUndoAreNotToldOnSave) {
  const std::string twice =
      "[Schedule]\n0101=C:\\Savers\\Plain.scr,60,1,0\n0101=C:\\Savers\\Snow.scr,60,1,0\n";
  EditorModel model = Opened(twice);
  model.Select(Day("0101"));
  model.EditSelection(FieldEdit::Seconds(300));
  ASSERT_EQ(model.Bytes(), "[Schedule]\n0101=C:\\Savers\\Snow.scr,300,1,0\n");
  model.Undo();
  EXPECT_EQ(model.Bytes(), twice);
  model.EditSelection(FieldEdit::Active(false));  // 0101 again: the copy goes once more
  EXPECT_EQ(model.BeginSave().action, SaveAction::AskRemovedCopies);
  EXPECT_EQ(model.Answer(true).action, SaveAction::Write);
  model.Undo();
  EXPECT_EQ(model.BeginSave().action, SaveAction::Write) << "the copy is back: nothing removed";
}

// A linear congruential generator: the same gestures on every platform.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state_ >> 8) % n);
  }

 private:
  std::uint32_t state_;
};

// Generated gestures on a few schedules, against the states the document went through: each undo
// gives the bytes before the step it takes back, each redo those after it; undoing all gives the
// file as opened and redoing all the last bytes; the unsaved mark is always the bytes against
// those saved.
TEST_F(EditHistoryTest, GeneratedGesturesUndoToEachStateTheyMadeAndRedoToTheLast) {
  const std::vector<std::string> files = {
      kFile,
      "",
      "[Schedule]\r\n0101=C:\\Savers\\Snow.scr,60,1,0\r\n0101=C:\\Savers\\Plain.scr,60,1,0\r\n"
      "0105=,60,1,0\r\n; end",
      "[OPTION]\nDefScr=C:\\Savers\\Snow.scr 600 0 1\n[Schedule]\n1231=C:\\Savers\\Plain.scr",
  };
  const char* const days[] = {"0101", "0102", "0105", "0228", "0229", "0301", "1231"};
  Random random(34);
  std::size_t undone = 0, redone = 0, pasted = 0;
  for (int round = 0; round < 40; ++round) {
    const std::string& opened = files[static_cast<std::size_t>(round) % files.size()];
    EditorModel model = Opened(opened);
    std::vector<std::string> states = {model.Bytes()};  // the document's states; [at] is now
    std::size_t at = 0;
    std::string saved = model.Bytes();
    std::string trace;
    for (int n = 0; n < 30; ++n) {
      const std::string before = model.Bytes();
      const std::size_t gesture = random.Below(10);
      trace += " " + std::to_string(gesture);
      SCOPED_TRACE(opened + " gestures:" + trace);
      bool edit = true;
      switch (gesture) {
        case 0:
          model.Select(Day(days[random.Below(std::size(days))]));
          if (random.Below(2)) model.SelectTo(Day(days[random.Below(std::size(days))]));
          edit = false;
          break;
        case 1:
          model.EditSelection(
              FieldEdit::Seconds(60 * static_cast<std::int32_t>(random.Below(4) + 1)));
          break;
        case 2:
          model.EditSelection(
              FieldEdit::File(random.Below(2) ? "C:\\Savers\\Snow.scr" : "C:\\Savers\\Plain.scr"));
          break;
        case 3:
          model.ReturnSelectionToDefault();
          break;
        case 4:
          model.EditDefault(FieldEdit::Active(random.Below(2) == 0));
          break;
        case 5:
          model.SetDefaultEnabled(random.Below(2) == 0);
          break;
        case 6:
          if (random.Below(2)) model.Copy();
          if (model.Paste().changed) ++pasted;
          break;
        case 7:
          edit = false;
          if (model.Undo()) {
            ++undone;
            ASSERT_GT(at, 0u);
            --at;
          }
          EXPECT_EQ(model.Bytes(), states[at]);
          break;
        case 8:
          edit = false;
          if (model.Redo()) {
            ++redone;
            ++at;
            ASSERT_LT(at, states.size());
          }
          EXPECT_EQ(model.Bytes(), states[at]);
          break;
        default:
          edit = false;
          kSave(model);
          saved = model.Bytes();
          break;
      }
      if (edit && model.Bytes() != before) {
        states.resize(at + 1);
        states.push_back(model.Bytes());
        ++at;
      }
      if (!edit) {
        EXPECT_EQ(model.Bytes(), states[at]);
      }
      EXPECT_EQ(model.CanUndo(), at > 0);
      EXPECT_EQ(model.CanRedo(), at + 1 < states.size());
      EXPECT_EQ(model.Dirty(), model.Bytes() != saved);
    }
    SCOPED_TRACE(opened + " gestures:" + trace);
    while (model.Undo()) {
    }
    EXPECT_EQ(model.Bytes(), opened);
    EXPECT_EQ(model.Dirty(), opened != saved);
    while (model.Redo()) {
    }
    EXPECT_EQ(model.Bytes(), states.back());
  }
  // The gestures met every case.
  EXPECT_GT(undone, 20u);
  EXPECT_GT(redone, 10u);
  EXPECT_GT(pasted, 5u);
}

TEST(EditHistory, TheOldestStepsGoPastTheBoundAndTheLatestAreKept) {
  EditHistory history;
  history.Reset({"opened", {}, {0}, 0});
  for (std::size_t i = 1; i <= EditHistory::kMaxSteps + 5; ++i)
    history.Record({std::to_string(i), {}, {i}, i});
  EXPECT_EQ(history.Steps(), EditHistory::kMaxSteps);
  std::string last;
  while (history.CanUndo()) last = history.Undo().bytes;
  EXPECT_EQ(last, "5") << "the oldest state kept";
  // Large states: bounded by their bytes, the state before the latest still kept.
  history.Reset({"opened", {}, {0}, 0});
  const std::string big(EditHistory::kMaxBytes / 2, 'x');
  for (int i = 0; i < 4; ++i) history.Record({big + std::to_string(i), {}, {0}, 0});
  EXPECT_EQ(history.Steps(), 1u);
  EXPECT_EQ(history.Undo().bytes, big + "2");
}

}  // namespace
}  // namespace edit

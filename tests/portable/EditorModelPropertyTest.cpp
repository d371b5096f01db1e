// SaverPlanEdit's model over generated schedules, selections and edits (a fixed seed, so every run
// makes the same cases), checked against SaverPlan's own reader and entry test: what the window
// shows of the selection is what SaverPlan reads on those days, and an edit changes the field it
// sets on every selected day and nothing else, or, refused, changes nothing at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FakeSystem.h"
#include "app/Calendar.h"
#include "app/Unit1.h"
#include "edit/EditorModel.h"
#include "platform/IniFile.h"

namespace edit {
namespace {

constexpr char kSchedule[] = "D:\\Tools\\Schedule.txt";

std::optional<std::string> AsciiOnly(std::string_view utf8) {
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  return std::string(utf8);
}

// A linear congruential generator: the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  std::size_t Below(std::size_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<std::size_t>((state_ >> 8) % n);
  }
  template <typename T, std::size_t N>
  const T& Pick(const T (&from)[N]) {
    return from[Below(N)];
  }

 private:
  std::uint32_t state_;
};

// The files a schedule names, as it writes them: two spellings of one file, and one with a blank.
const char* const kWritten[] = {"C:\\Savers\\Snow.scr", "c:\\savers\\SNOW.SCR",
                                "C:\\Savers\\Plain.scr", "\"C:\\Savers\\My Saver.scr\""};
const char* const kTimeouts[] = {"60", "300", "600", "$258", "0x3C", "abc", "+90", "-5"};
const char* const kFlags[] = {"0", "1", "257", "256", "x", "$1"};
// The days an entry may stand on, close together so that selections meet them.
const char* const kDays[] = {"0101", "0102", "0103", "0104", "0105", "0107",
                             "0110", "0131", "0201", "0228", "0229", "0301"};

std::string AnEntry(Random& random) {
  return std::string(random.Pick(kWritten)) + "," + random.Pick(kTimeouts) + "," +
         random.Pick(kFlags) + "," + random.Pick(kFlags);
}

// A schedule of some days' entries, at times with an earlier copy of a key, an entry that names
// no file, a key that names no day, a default or none, and comments.
std::string ASchedule(Random& random) {
  std::string text = "; generated\r\n[OPTION]\r\n";
  if (random.Below(5) > 0) text += std::string("DefEnabled=") + random.Pick(kFlags) + "\r\n";
  if (random.Below(5) > 0) text += "DefScr=" + AnEntry(random) + "\r\n";
  text += "[Schedule]\r\n";
  for (std::size_t n = random.Below(9); n > 0; --n) {
    const std::string key = random.Pick(kDays);
    if (random.Below(8) == 0) text += key + "=" + AnEntry(random) + "\r\n";  // never read
    text += key + "=" + (random.Below(12) == 0 ? ",60,1,0" : AnEntry(random)) + "\r\n";
  }
  if (random.Below(4) == 0) text += "1301=" + AnEntry(random) + "\r\n";
  return text + "; end\r\n";
}

// The fields as SaverPlan reads them: the entry test's items, or none when it cannot use them.
std::optional<EntryFields> JobReads(testing_support::FakeSystem& system, std::string_view value) {
  app::ScreenSaverEntry entry;
  app::ItemList items;
  if (!app::EntryTest(system, std::string(value), entry, items)) return std::nullopt;
  return EntryFields{entry.FileName, entry.Timeout, entry.Active != 0, entry.Secure != 0, true};
}

bool SameFile(std::string a, std::string b) {
  platform::AsciiUpper(a.data(), a.size());
  platform::AsciiUpper(b.data(), b.size());
  return a == b;
}

// The lines of `text` other than the [Schedule] entries of `keys`, in order.
std::vector<std::string> LinesBut(std::string_view text, const std::vector<std::string>& keys) {
  std::vector<std::string> kept;
  bool schedule = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line(text.substr(at, end - at));
    at = end == std::string_view::npos ? text.size() : end + 2;
    if (line.starts_with('[')) schedule = line == "[Schedule]";
    const std::string key = line.substr(0, line.find('='));
    if (schedule && std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
    kept.push_back(line);
  }
  return kept;
}

TEST(EditorModelProperty, AnEditChangesItsFieldOnTheSelectedDaysAndTheViewIsWhatSaverPlanReads) {
  testing_support::FakeSystem system;
  for (const char* file :
       {"C:\\Savers\\Snow.scr", "c:\\savers\\SNOW.SCR", "C:\\Savers\\Plain.scr",
        "C:\\Savers\\My Saver.scr", "c:\\SAVERS\\plain.scr", "D:\\Tools\\SaverPlan.exe"})
    system.files[file] = "";
  Random random(20240704);
  std::size_t edited = 0, refused = 0, viewed = 0;
  // Schedules, each opened once and edited several times in a row: each edit is checked against
  // the bytes before it.
  std::optional<EditorModel> model;
  std::string opened;
  for (int round = 0; round < 320; ++round) {
    if (round % 4 == 0) {
      opened = ASchedule(random);
      model.emplace(system, kSchedule, AsciiOnly, *app::DayOfKey("0704"));
      ASSERT_FALSE(model->Open(opened));
    }
    const std::string before = model->Bytes();
    // A range, or days added one by one with Ctrl.
    model->Select(*app::DayOfKey(random.Pick(kDays)));
    if (random.Below(2) == 0) {
      model->SelectTo(*app::DayOfKey(random.Pick(kDays)));
    } else {
      for (std::size_t n = random.Below(4); n > 0; --n)
        model->Toggle(*app::DayOfKey(random.Pick(kDays)));
    }
    std::vector<std::string> keys;
    for (const std::size_t day : model->Selection()) keys.push_back(app::DayKeys()[day]);
    std::string trace = before + "selected:";
    for (const std::string& key : keys) trace += " " + key;
    SCOPED_TRACE(trace);

    // What SaverPlan reads on each selected day: its own entry, or else the default's.
    const platform::MemIniFile read(before, system.rules);
    const std::string defScr = read.ReadString("OPTION", "DefScr", "");
    std::vector<std::optional<EntryFields>> reads;
    for (const std::string& key : keys) {
      const std::string own = read.ReadString("Schedule", key, "");
      reads.push_back(JobReads(system, own.empty() ? defScr : own));
    }
    const SelectionView view = model->ViewSelection();
    EXPECT_EQ(view.days, keys.size());
    if (std::all_of(reads.begin(), reads.end(), [](const auto& r) { return r.has_value(); })) {
      ++viewed;
      const auto agree = [&](auto field, auto same) {
        for (const auto& r : reads)
          if (!same(field(*r), field(*reads.front()))) return false;
        return true;
      };
      const auto equal = [](const auto& a, const auto& b) { return a == b; };
      const auto fileOf = [](const EntryFields& f) { return f.file; };
      const auto secondsOf = [](const EntryFields& f) { return f.seconds; };
      const auto activeOf = [](const EntryFields& f) { return f.active; };
      const auto secureOf = [](const EntryFields& f) { return f.secure; };
      EXPECT_EQ(view.file.mixed, !agree(fileOf, SameFile));
      EXPECT_EQ(view.seconds.mixed, !agree(secondsOf, equal));
      EXPECT_EQ(view.active.mixed, !agree(activeOf, equal));
      EXPECT_EQ(view.secure.mixed, !agree(secureOf, equal));
      if (!view.file.mixed) {
        EXPECT_TRUE(SameFile(view.file.value, reads.front()->file));
      }
      if (!view.seconds.mixed) {
        EXPECT_EQ(view.seconds.value, reads.front()->seconds);
      }
      if (!view.active.mixed) {
        EXPECT_EQ(view.active.value, reads.front()->active);
      }
      if (!view.secure.mixed) {
        EXPECT_EQ(view.secure.value, reads.front()->secure);
      }
    }

    // One field or more, set to a value some days may have already.
    FieldEdit edit;
    while (!edit.file && !edit.seconds && !edit.active && !edit.secure) {
      if (random.Below(3) == 0)
        edit.file = random.Pick({"C:\\Savers\\Snow.scr", "C:\\Savers\\Plain.scr",
                                 "C:\\Savers\\My Saver.scr", "c:\\SAVERS\\plain.scr"});
      if (random.Below(3) == 0) edit.seconds = random.Pick({60, 90, 300, 600, 3000});
      if (random.Below(3) == 0) edit.active = random.Below(2) == 0;
      if (random.Below(3) == 0) edit.secure = random.Below(2) == 0;
    }
    trace = std::string("edit:") + (edit.file ? " file " + *edit.file : "") +
            (edit.seconds ? " seconds " + std::to_string(*edit.seconds) : "") +
            (edit.active ? std::string(" active ") + (*edit.active ? "1" : "0") : "") +
            (edit.secure ? std::string(" secure ") + (*edit.secure ? "1" : "0") : "");
    SCOPED_TRACE(trace);
    const EditOutcome outcome = model->EditSelection(edit);
    const std::string after = model->Bytes();
    if (outcome.failure) {
      ++refused;
      // Only a day that names no file, given no file, is refused: then no day is written.
      EXPECT_FALSE(edit.file);
      EXPECT_EQ(outcome.failure->refusal, Refusal::EmptyPath);
      EXPECT_EQ(after, before);
      EXPECT_EQ(model->Dirty(), after != opened);
      EXPECT_EQ(outcome.changed, 0u);
      continue;
    }
    ++edited;
    // Every line but the selected days' entries stays, in its order.
    EXPECT_EQ(LinesBut(after, keys), LinesBut(before, keys));
    const platform::MemIniFile written(after, system.rules);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::string was = read.ReadString("Schedule", keys[i], "");
      const std::string now = written.ReadString("Schedule", keys[i], "");
      changed += was != now;
      const std::optional<EntryFields> got = JobReads(system, now.empty() ? defScr : now);
      if (!got) {
        // A day SaverPlan cannot use, left alone: the edit asked nothing of it it lacks.
        EXPECT_FALSE(reads[i]) << keys[i] << "=" << now;
        EXPECT_EQ(now, was) << keys[i];
        EXPECT_FALSE(edit.file) << keys[i];
        continue;
      }
      if (edit.file) {
        EXPECT_TRUE(SameFile(got->file, *edit.file)) << keys[i];
      }
      if (edit.seconds) {
        EXPECT_EQ(got->seconds, *edit.seconds) << keys[i];
      }
      if (edit.active) {
        EXPECT_EQ(got->active, *edit.active) << keys[i];
      }
      if (edit.secure) {
        EXPECT_EQ(got->secure, *edit.secure) << keys[i];
      }
      // The fields not set stay as SaverPlan read them on that day.
      if (!reads[i]) continue;
      if (!edit.file) {
        EXPECT_EQ(got->file, reads[i]->file) << keys[i];
      }
      if (!edit.seconds) {
        EXPECT_EQ(got->seconds, reads[i]->seconds) << keys[i];
      }
      if (!edit.active) {
        EXPECT_EQ(got->active, reads[i]->active) << keys[i];
      }
      if (!edit.secure) {
        EXPECT_EQ(got->secure, reads[i]->secure) << keys[i];
      }
    }
    EXPECT_EQ(outcome.changed, changed);
    EXPECT_EQ(model->Dirty(), after != opened);
    EXPECT_EQ(changed == 0, after == before);
    // Every other day reads as it did (each day's value found as the reader finds it), and so do
    // the default and its switch.
    const auto values = [](const platform::MemIniFile& store) {
      std::vector<std::string> all;
      for (const auto& found : store.FindEach("Schedule", app::DayKeys()))
        all.emplace_back(found ? found->value : "");
      return all;
    };
    const std::vector<std::string> was = values(read), now = values(written);
    for (std::size_t day = 0; day < app::kYearDays; ++day)
      if (!model->Selected(day)) {
        EXPECT_EQ(now[day], was[day]) << app::DayKeys()[day];
      }
    EXPECT_EQ(written.ReadString("OPTION", "DefScr", ""), defScr);
    EXPECT_EQ(written.ReadString("OPTION", "DefEnabled", ""),
              read.ReadString("OPTION", "DefEnabled", ""));
    // The window now shows the fields set as the selection's own.
    const SelectionView shown = model->ViewSelection();
    if (edit.file) {
      EXPECT_TRUE(!shown.file.mixed && SameFile(shown.file.value, *edit.file));
    }
    if (edit.seconds) {
      EXPECT_EQ(shown.seconds, (FieldState<std::int32_t>{*edit.seconds, false}));
    }
    if (edit.active) {
      EXPECT_EQ(shown.active, (FieldState<bool>{*edit.active, false}));
    }
    if (edit.secure) {
      EXPECT_EQ(shown.secure, (FieldState<bool>{*edit.secure, false}));
    }
  }
  // The cases reach each outcome.
  EXPECT_GT(edited, 200u);
  EXPECT_GT(refused, 5u);
  EXPECT_GT(viewed, 100u);
}

}  // namespace
}  // namespace edit

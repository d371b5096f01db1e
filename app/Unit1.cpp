#include "app/Unit1.h"

#include "app/Calendar.h"
#include "app/Choice.h"
#include "app/Numbers.h"
#include "app/SchedulePath.h"
#include "platform/IniFile.h"
#include "utils/zavMoreUtils2003.h"

namespace app {

TForm1* Form1 = nullptr;

TForm1::TForm1(platform::System& system) : system_(system) {
  Form1 = this;
  Left = 474;
  Top = 301;
  Width = 870;
  Height = 640;
  Caption = "Form1";
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::FormCreate(platform::Form* /*Sender*/) {
  BorderStyle = platform::TBorderStyle::None;
  Width = 0;
  Height = 0;
}

void TForm1::FormActivate(platform::Form* /*Sender*/) {
  const platform::LocalDate today = system_.Today();  // read once: midnight does not move the key
  DefaultUsable = 1;
  DatedValid = 1;
  DateKeyText key = DateKeyOf(today);
  MonthText = std::move(key.month);
  DayText = std::move(key.day);
  LoadSchedule();
  if (const ScreenSaverEntry* entry =
          ChosenEntry(ChooseEntry(DatedValid, DefaultUsable), DatedEntry, DefaultEntry))
    utils::SetScreenSaver(system_, entry->FileName, entry->Secure, entry->Timeout, entry->Active);
  Close();
}

void TForm1::LoadSchedule() {
  const platform::TextRules& rules = system_.Rules();
  const std::string path = SchedulePath(rules.leadBytes, system_.ModulePath());
  // No schedule file is no failure: the store stays empty and every lookup gives its default.
  const platform::MemIniFile schedule(system_.FileTest(path) == platform::FileTestResult::Present
                                          ? system_.ReadWholeFile(path)
                                          : "",
                                      rules);

  // One list serves both entries; each split empties it first.
  ItemList items;
  DefaultUsable = FlagFromText(schedule.ReadString("OPTION", "DefEnabled", "")) ? 1 : 0;
  if (!EntryTest(system_, schedule.ReadString("OPTION", "DefScr", ""), DefaultEntry, items))
    DefaultUsable = 0;
  if (!EntryTest(system_, schedule.ReadString("Schedule", MonthText + DayText, ""), DatedEntry,
                 items))
    DatedValid = 0;
}

bool EntryTest(platform::System& system, const std::string& text, ScreenSaverEntry& entry,
               ItemList& items) {
  if (text.empty()) return false;
  SplitCommaList(system.Rules().leadBytes, text, items);
  if (items.size() < 4 || system.FileTest(items[0]) != platform::FileTestResult::Present)
    return false;
  entry.FileName = items[0];
  entry.Timeout = TimeoutFromItem(items[1]);
  entry.Active = ByteFromItem(items[2]);
  entry.Secure = ByteFromItem(items[3]);
  return true;
}

}  // namespace app

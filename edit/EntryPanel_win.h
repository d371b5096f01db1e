// One entry's fields in SaverPlanEdit's window, as Windows' Screen Saver Settings dialog has them:
// made twice, for the days selected and for the default entry. The panel shows what it is given
// (EntryView, each field possibly mixed) and tells what the user did (EntryAction); what that
// means is decided by the window's model.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "edit/EditTexts.h"
#include "edit/EditorIds.h"
#include "edit/EditorModel.h"
#include "edit/Layout_win.h"

namespace edit {

// One field as shown: its value, or mixed when the days selected differ in it.
template <class Value>
struct Shown {
  Value value{};
  bool mixed = false;
};

struct EntryView {
  std::wstring heading;  // "Entry of the day: 4 July"; the default's title
  std::wstring note;     // the day's note (its own entry or the default's)
  Shown<bool> enabled;   // the default's switch
  Shown<int> saver;      // index in the saver list; -1 for none chosen
  Shown<std::int32_t> minutes;
  std::wstring secondsNote;  // "(kept as 90 seconds)" when the wait is no whole minutes
  Shown<bool> active;
  Shown<bool> secure;
  bool editable = true;  // false: the fields that edit are disabled (a schedule not to be saved)
};

// What the user did in a panel; `value` is the saver's index, or 0 or 1; `text` what the minutes
// box holds, for the model to read.
struct EntryAction {
  enum class Kind {
    None,
    Saver,
    Minutes,
    Active,
    Secure,
    Enabled,
    Browse,
    Preview,
    Settings,
    Remove
  };
  Kind kind = Kind::None;
  std::int32_t value = 0;
  std::wstring text;
};

// The panel's texts with mnemonics: the day's and the default's differ, so each Alt+letter is one.
struct EntryTexts {
  EditText heading, saver, browse, wait, on, secure;
};

// The saver (its index in the SaverList) a saver list shows, whatever its place in the sorted list.
std::optional<std::size_t> ShownSaver(HWND list);

class EntryPanel {
 public:
  EntryPanel(const edit_ids::EntryIds& ids, const EntryTexts& texts) : ids_(ids), texts_(texts) {}

  // Makes the controls in `parent`, each label just before its field, in tab order, their texts in
  // `lang`.
  void Make(HWND parent, words::Lang lang);
  // The panel as the layout places it, measured from its texts (which need no control made):
  // its frame around its heading, the note or the switch, the saver and the wait beside their
  // labels, the check boxes and the buttons, in `lang`. `heading` is the longest the heading may
  // say.
  layout::Item Tree(const Measure& measure, words::Lang lang, const std::wstring& heading) const;

  // The list keeps its items sorted by the name shown, as Windows' own dialog does (the user's
  // locale, letter case ignored); each item carries its saver's index in the SaverList.
  void AddSaver(const std::wstring& shown, std::size_t saver) const;
  void ClearSavers() const;
  // Shows `view`. The box the user is typing minutes in keeps its text and caret while it holds
  // the value shown.
  void Show(const EntryView& view);
  bool Owns(int id) const;
  EntryAction OnCommand(int id, int code) const;

 private:
  HWND Item(int id) const { return GetDlgItem(parent_, id); }
  void ShowCheck(int id, const Shown<bool>& shown) const;
  void ShowMinutes(const Shown<std::int32_t>& shown) const;
  EntryAction OnClick(int id) const;

  edit_ids::EntryIds ids_;
  EntryTexts texts_;
  HWND parent_ = nullptr;
  bool showing_ = false;  // the changes Show makes are no user's
};

}  // namespace edit

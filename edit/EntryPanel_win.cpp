#include "edit/EntryPanel_win.h"

#include <commctrl.h>

#include "edit/WindowText_win.h"
#include "platform/DecimalText.h"

namespace edit {

namespace {

constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;

// The saver an item of a saver list stands for.
std::optional<std::size_t> SaverAt(HWND list, LRESULT at) {
  if (at < 0) return std::nullopt;
  const LRESULT saver = SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
  if (saver == CB_ERR) return std::nullopt;
  return static_cast<std::size_t>(saver);
}

}  // namespace

void EntryPanel::Make(HWND parent, words::Lang lang) {
  parent_ = parent;
  const DWORD combo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
  const DWORD number = WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL;
  // Placed by the layout beside its box, which the up-down control then leaves where it is.
  const DWORD spin = UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
  MakeControl(parent, L"STATIC", SayWide(lang, texts_.heading), kLabel | SS_NOPREFIX, ids_.heading);
  if (ids_.note) MakeControl(parent, L"STATIC", L"", kLabel | SS_NOPREFIX, ids_.note);
  if (ids_.enabled)
    MakeControl(parent, L"BUTTON", SayWide(lang, EditText::EditDefaultEnabled), kCheck,
                ids_.enabled);
  MakeControl(parent, L"STATIC", SayWide(lang, texts_.saver), kLabel, ids_.saverLabel);
  MakeControl(parent, L"COMBOBOX", L"", combo, ids_.saver);
  MakeControl(parent, L"BUTTON", SayWide(lang, texts_.browse), kButton, ids_.browse);
  MakeControl(parent, L"STATIC", SayWide(lang, texts_.wait), kLabel, ids_.waitLabel);
  const HWND wait = MakeControl(parent, L"EDIT", L"", number, ids_.wait, WS_EX_CLIENTEDGE);
  const HWND updown = MakeControl(parent, UPDOWN_CLASSW, L"", spin, ids_.spin);
  MakeControl(parent, L"STATIC", SayWide(lang, EditText::EditMinutes), kLabel | SS_NOPREFIX,
              ids_.minutes);
  MakeControl(parent, L"STATIC", L"", kLabel | SS_NOPREFIX, ids_.secondsNote);
  MakeControl(parent, L"BUTTON", SayWide(lang, texts_.on), kCheck, ids_.active);
  MakeControl(parent, L"BUTTON", SayWide(lang, texts_.secure), kCheck, ids_.secure);
  if (ids_.preview)
    MakeControl(parent, L"BUTTON", SayWide(lang, EditText::EditPreview), kButton, ids_.preview);
  if (ids_.settings)
    MakeControl(parent, L"BUTTON", SayWide(lang, EditText::EditSettings), kButton, ids_.settings);
  if (ids_.remove)
    MakeControl(parent, L"BUTTON", SayWide(lang, EditText::EditRemove), kButton, ids_.remove);
  SendMessageW(updown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(wait), 0);
  SendMessageW(updown, UDM_SETRANGE32, kMinWaitMinutes, kMaxWaitMinutes);
  // One digit more than the most, so that a wait too long is typed whole and refused with the
  // range, not cut to four digits.
  SendMessageW(wait, EM_SETLIMITTEXT, 5, 0);
}

layout::Item EntryPanel::Tree(const Measure& measure, words::Lang lang,
                              const std::wstring& heading) const {
  using layout::Item;
  const int gap = measure.S(6);
  Item panel = layout::Column(gap);
  panel.id = ids_.frame;
  panel.padding = {measure.S(10), 0, measure.S(10), measure.S(10)};
  panel.growX = 1;
  Item title = measure.Label(ids_.heading, heading, true);
  title.alignY = layout::Align::Start;
  panel.Add(std::move(title));
  if (ids_.note) {
    wchar_t note[1024] = L"";
    if (parent_) GetDlgItemTextW(parent_, ids_.note, note, 1024);
    panel.Add(measure.Wrapped(ids_.note, note, 2, measure.S(200)));
  }
  if (ids_.enabled)
    panel.Add(measure.Check(ids_.enabled, SayWide(lang, EditText::EditDefaultEnabled)));
  Item saver = measure.Box(ids_.saver, measure.S(120));
  saver.growX = 1;
  Item saverRow = layout::Row(gap)
                      .Add(std::move(saver))
                      .Add(measure.Button(ids_.browse, SayWide(lang, texts_.browse)));
  saverRow.growX = 1;
  // The box holds five digits; its up-down control stands right after it.
  Item wait = layout::Row(0)
                  .Add(measure.Box(ids_.wait, measure.TextWidth(L"99999") + measure.S(14)))
                  .Add(layout::Leaf(ids_.spin, {measure.S(17), measure.Line() + measure.S(8)}));
  Item note = measure.Label(ids_.secondsNote, SayWide(lang, EditText::EditSecondsKept, {"599999"}));
  note.growX = 1;
  Item waitRow = layout::Row(gap)
                     .Add(std::move(wait))
                     .Add(measure.Label(ids_.minutes, SayWide(lang, EditText::EditMinutes)))
                     .Add(std::move(note));
  waitRow.growX = 1;
  Item fields = layout::Grid(2, {measure.S(8), gap})
                    .Add(measure.Label(ids_.saverLabel, SayWide(lang, texts_.saver)))
                    .Add(std::move(saverRow))
                    .Add(measure.Label(ids_.waitLabel, SayWide(lang, texts_.wait)))
                    .Add(std::move(waitRow));
  fields.growX = 1;
  panel.Add(std::move(fields))
      .Add(measure.Check(ids_.active, SayWide(lang, texts_.on)))
      .Add(measure.Check(ids_.secure, SayWide(lang, texts_.secure)));
  if (ids_.preview)
    panel.Add(layout::Row(gap)
                  .Add(measure.Button(ids_.preview, SayWide(lang, EditText::EditPreview)))
                  .Add(measure.Button(ids_.settings, SayWide(lang, EditText::EditSettings)))
                  .Add(measure.Button(ids_.remove, SayWide(lang, EditText::EditRemove))));
  return panel;
}

void EntryPanel::AddSaver(const std::wstring& shown, std::size_t saver) const {
  const HWND list = Item(ids_.saver);
  const LRESULT at = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  if (at >= 0)
    SendMessageW(list, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(saver));
}

std::optional<std::size_t> ShownSaver(HWND list) {
  return SaverAt(list, SendMessageW(list, CB_GETCURSEL, 0, 0));
}

void EntryPanel::ClearSavers() const {
  SendMessageW(Item(ids_.saver), CB_RESETCONTENT, 0, 0);
}

void EntryPanel::ShowCheck(int id, const Shown<bool>& shown) const {
  // Mixed shows the third state, which a click does not reach by itself: the click sets it on.
  const HWND box = Item(id);
  SendMessageW(box, BM_SETSTYLE, shown.mixed ? BS_3STATE : BS_AUTOCHECKBOX, FALSE);
  SendMessageW(box, BM_SETCHECK,
               shown.mixed   ? BST_INDETERMINATE
               : shown.value ? BST_CHECKED
                             : BST_UNCHECKED,
               0);
}

void EntryPanel::ShowMinutes(const Shown<std::int32_t>& shown) const {
  const HWND box = Item(ids_.wait);
  wchar_t text[16] = L"";
  GetWindowTextW(box, text, 16);
  const std::wstring wanted =
      shown.mixed ? L"" : Wide(platform::DecimalText(static_cast<std::uint32_t>(shown.value)));
  // Rewriting the text puts the caret in front of it: the box being typed in keeps what it has
  // while that is the value shown.
  if (wanted == text) return;
  if (GetFocus() == box && !shown.mixed &&
      MinutesFromText(platform::WideToUtf8(text)) == shown.value)
    return;
  SetWindowTextW(box, wanted.c_str());
}

void EntryPanel::Show(const EntryView& view) {
  showing_ = true;
  if (!view.heading.empty()) SetDlgItemTextW(parent_, ids_.heading, view.heading.c_str());
  if (ids_.note) SetDlgItemTextW(parent_, ids_.note, view.note.c_str());
  if (ids_.enabled) ShowCheck(ids_.enabled, view.enabled);
  // The item of the saver shown, wherever the sorting put it.
  const HWND list = Item(ids_.saver);
  LRESULT item = -1;
  const LRESULT count =
      view.saver.mixed || view.saver.value < 0 ? 0 : SendMessageW(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count && item < 0; ++i)
    if (SaverAt(list, i) == static_cast<std::size_t>(view.saver.value)) item = i;
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
  ShowMinutes(view.minutes);
  SetDlgItemTextW(parent_, ids_.secondsNote, view.secondsNote.c_str());
  ShowCheck(ids_.active, view.active);
  ShowCheck(ids_.secure, view.secure);
  // Preview and Settings stay: they show a saver and change nothing in the schedule.
  for (const int id : {ids_.enabled, ids_.saver, ids_.browse, ids_.wait, ids_.spin, ids_.active,
                       ids_.secure, ids_.remove})
    if (id != 0) EnableWindow(Item(id), view.editable);
  showing_ = false;
}

bool EntryPanel::Owns(int id) const {
  for (const int own : {ids_.enabled, ids_.saver, ids_.browse, ids_.wait, ids_.active, ids_.secure,
                        ids_.preview, ids_.settings, ids_.remove})
    if (own != 0 && own == id) return true;
  return false;
}

EntryAction EntryPanel::OnClick(int id) const {
  using Kind = EntryAction::Kind;
  if (id == ids_.browse) return {Kind::Browse, 0, {}};
  if (id == ids_.preview) return {Kind::Preview, 0, {}};
  if (id == ids_.settings) return {Kind::Settings, 0, {}};
  if (id == ids_.remove) return {Kind::Remove, 0, {}};
  // A click on a mixed box (which does not change by itself) sets it on.
  const LRESULT state = SendMessageW(Item(id), BM_GETCHECK, 0, 0);
  const std::int32_t on = state != BST_UNCHECKED ? 1 : 0;
  if (id == ids_.enabled) return {Kind::Enabled, on, {}};
  if (id == ids_.active) return {Kind::Active, on, {}};
  if (id == ids_.secure) return {Kind::Secure, on, {}};
  return {};
}

EntryAction EntryPanel::OnCommand(int id, int code) const {
  using Kind = EntryAction::Kind;
  if (showing_ || !Owns(id)) return {};
  if (id == ids_.saver) {
    if (code != CBN_SELCHANGE) return {};
    const std::optional<std::size_t> saver = ShownSaver(Item(id));
    return saver ? EntryAction{Kind::Saver, static_cast<std::int32_t>(*saver), {}} : EntryAction{};
  }
  if (id == ids_.wait) {
    if (code != EN_CHANGE) return {};
    wchar_t text[16] = L"";
    GetWindowTextW(Item(id), text, 16);
    return {Kind::Minutes, 0, text};
  }
  return code == BN_CLICKED ? OnClick(id) : EntryAction{};
}

}  // namespace edit

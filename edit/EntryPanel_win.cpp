#include "edit/EntryPanel_win.h"

#include <commctrl.h>

#include "edit/WindowText_win.h"
#include "platform/DecimalText.h"

namespace edit {

namespace {

constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;

}  // namespace

void EntryPanel::Make(HWND parent, words::Lang lang) {
  parent_ = parent;
  const DWORD combo = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  const DWORD number = WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL;
  const DWORD spin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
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
  SendMessageW(wait, EM_SETLIMITTEXT, 4, 0);
}

void EntryPanel::Place(const PlaceFn& place, int x, int top, int width) const {
  place(ids_.heading, x + 8, top, width - 16, 18);
  if (ids_.note) place(ids_.note, x + 10, top + 20, width - 20, 36);
  if (ids_.enabled) place(ids_.enabled, x + 10, top + 20, width - 20, 36);
  const int fieldWidth = width - 280;  // the saver's list takes what the panel has beyond 476
  place(ids_.saverLabel, x + 10, top + 62, 156, 20);
  place(ids_.saver, x + 168, top + 58, fieldWidth, 240);
  place(ids_.browse, x + 168 + fieldWidth + 6, top + 57, 96, 26);
  place(ids_.waitLabel, x + 10, top + 94, 156, 20);
  place(ids_.wait, x + 168, top + 90, 66, 24);
  place(ids_.minutes, x + 244, top + 94, 52, 20);
  place(ids_.secondsNote, x + 296, top + 94, width - 306, 20);
  place(ids_.active, x + 10, top + 118, width - 20, 22);
  place(ids_.secure, x + 10, top + 142, width - 20, 22);
  if (ids_.preview) place(ids_.preview, x + 10, top + 166, 110, 26);
  if (ids_.settings) place(ids_.settings, x + 126, top + 166, 110, 26);
  if (ids_.remove) place(ids_.remove, x + 242, top + 166, width - 252, 26);
}

void EntryPanel::AttachSpin() const {
  SendDlgItemMessageW(parent_, ids_.spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(Item(ids_.wait)),
                      0);
}

void EntryPanel::AddSaver(const std::wstring& shown) const {
  SendMessageW(Item(ids_.saver), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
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
  if (GetFocus() == box && !shown.mixed) {
    BOOL ok = FALSE;
    const UINT typed = GetDlgItemInt(parent_, ids_.wait, &ok, FALSE);
    if (ok && static_cast<std::int32_t>(typed) == shown.value) return;
  }
  SetWindowTextW(box, wanted.c_str());
}

void EntryPanel::Show(const EntryView& view) {
  showing_ = true;
  if (!view.heading.empty()) SetDlgItemTextW(parent_, ids_.heading, view.heading.c_str());
  if (ids_.note) SetDlgItemTextW(parent_, ids_.note, view.note.c_str());
  if (ids_.enabled) ShowCheck(ids_.enabled, view.enabled);
  SendMessageW(Item(ids_.saver), CB_SETCURSEL,
               static_cast<WPARAM>(view.saver.mixed ? -1 : view.saver.value), 0);
  ShowMinutes(view.minutes);
  SetDlgItemTextW(parent_, ids_.secondsNote, view.secondsNote.c_str());
  ShowCheck(ids_.active, view.active);
  ShowCheck(ids_.secure, view.secure);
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
    const LRESULT at = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
    return at < 0 ? EntryAction{} : EntryAction{Kind::Saver, static_cast<std::int32_t>(at), {}};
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

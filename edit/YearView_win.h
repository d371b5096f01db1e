// The year in SaverPlanEdit's window: a control of its own that paints the 366 days, finds the day
// under the mouse, and turns clicks, drags and keys into selections on the model. It tells its
// parent by WM_COMMAND (edit_ids::kYear with kYearSelected, kYearPainted), and the Delete key as
// the Remove button's command; Ctrl+C, Ctrl+V and its context menu (a right click, Shift+F10, the
// menu key) as the parent's kCopy, kPaste and kRemove.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "app/Calendar.h"
#include "edit/EditorIds.h"
#include "edit/EditorModel.h"
#include "edit/Layout.h"
#include "edit/Window_win.h"
#include "platform/Owners_win.h"

namespace edit {

class YearAccessible;

class YearView final : public Window {
 public:
  YearView(EditorModel& model, std::size_t today);
  ~YearView() override;

  static void Register(HINSTANCE instance);
  HWND Make(HWND parent);
  void SetLook(int dpi, HFONT font, HFONT bold);
  // The schedule is open: the year shows it from now on, and answers the mouse, the keys and a
  // screen reader. Until then it is painted empty.
  void Opened();
  // The selection or the days changed: painted again, and told to a screen reader.
  void Changed();
  // The day's name for a screen reader: "24 December: Snow, 5 minutes, on" (the model's).
  std::wstring DayName(std::size_t day) const;
  // The year's own name and its Alt+letter, from the label before it: "Year", "Alt+Y".
  std::wstring Name() const;
  std::wstring Shortcut() const;
  // The least size of the year in its look: its cells grow with the width it is given.
  layout::Size Least() const;
  // A day's rectangle in the control's client coordinates.
  RECT CellRect(std::size_t day) const;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  int S(int value) const { return MulDiv(value, dpi_, 96); }
  std::optional<std::size_t> Hit(LPARAM at) const;
  LRESULT CellCentre(WPARAM monthAndDay) const;
  void Tell(int code) const;
  void Selected();
  void OnPaint();
  void Paint(HDC dc) const;
  void PaintHeadings(HDC dc) const;
  void TellReaders() const;
  void MakeTips();
  void Hover(LPARAM at);
  void OnTip(NMHDR& header);
  void OnButtonDown(WPARAM keys, LPARAM at);
  void OnMouseMove(WPARAM keys, LPARAM at);
  bool OnKey(WPARAM key);
  void OnRightButtonDown(LPARAM at);
  void ShowMenu(LPARAM at);
  void Command(int id) const;

  EditorModel& model_;
  std::size_t today_;
  HFONT font_ = nullptr;
  HFONT bold_ = nullptr;
  platform::UniqueGdi<HFONT> small_;  // the weekdays' letters
  int dpi_ = 96;
  layout::YearGrid grid_;  // in pixels, for the look and the width
  bool opened_ = false;
  bool painted_ = false;
  bool dragging_ = false;
  HWND tips_ = nullptr;  // one tooltip over the year, its text the model's (DayTip) for the day
  std::optional<std::size_t> tipDay_;     // under the mouse
  std::wstring tip_;                      // the text the tooltip shows now
  YearAccessible* accessible_ = nullptr;  // made when a screen reader first asks
  friend class YearAccessible;
};

}  // namespace edit

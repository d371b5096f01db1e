// SaverPlanEdit's main window: the frame that holds the year (YearView_win), the two entries'
// panels (EntryPanel_win), the legend, the findings, the save row and the task row. It lays them
// out for its size and DPI (scrolling when the screen is smaller than the layout's least size),
// shows the editor's model in them and turns what they report into calls on it.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/TaskScheduler_win.h"
#include "edit/EditorModel.h"
#include "edit/EntryPanel_win.h"
#include "edit/Layout_win.h"
#include "edit/LegendView_win.h"
#include "edit/SaverList_win.h"
#include "edit/ScheduleClaim_win.h"
#include "edit/Window_win.h"
#include "edit/YearView_win.h"
#include "platform/Owners_win.h"
#include "platform/SaveFile.h"
#include "platform/System_win.h"

namespace edit {

inline constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// Posted once the window is up: Task Scheduler is asked then, so that loading COM (a third of a
// second under Wine) is not part of the start.
inline constexpr UINT kAskTask = WM_APP + 1;
// Posted by the threads that ask Task Scheduler and that apply the schedule, with the text to show
// (a std::wstring made with new, LPARAM) once they have it.
inline constexpr UINT kTaskAnswered = WM_APP + 2;
inline constexpr UINT kApplied = WM_APP + 3;
inline constexpr UINT_PTR kBuildTimer = 1;
// Once a minute: whether the day has changed (midnight passed), for today's outline and the plan.
inline constexpr UINT_PTR kClockTimer = 2;

class EditorWindow final : public Window {
 public:
  EditorWindow(std::wstring path, bool benchClose, words::Lang lang);
  static void Register(HINSTANCE instance);
  bool Create(HINSTANCE instance, int show);
  // Called by the message loop with the control that has the keyboard: scrolled into view when
  // the keyboard has moved to it.
  void Follow(HWND focus);

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnDrawing(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam);
  bool OnActivate(bool active);
  void OnNextControl(WPARAM wParam, LPARAM lParam);
  void OnDpiChanged(int dpi, const RECT& suggested);
  void OnMinMax(MINMAXINFO& info) const;

  // Layout (EditorLayout_win.cpp).
  int S(int value) const { return MulDiv(value, dpi_, 96); }
  void MakeFont();
  void MakeControls();
  std::wstring TextOf(int id) const;
  std::wstring WidestDays() const;
  layout::Item Tree(const Measure& measure) const;
  // The content's whole size and the part of it the client area shows.
  struct Content {
    SIZE whole;
    SIZE page;
  };
  Content ContentOf(const layout::Item& tree) const;
  void Layout();
  void Build();
  void MakeTips();
  void OnTip(NMHDR& header);
  SIZE OuterSize(SIZE content) const;
  void UpdateScroll(const Content& content);
  void OnPlacing(UINT message, WPARAM wParam, LPARAM lParam);
  void OnScroll(int bar, int code);
  void ScrollTo(int x, int y);
  // Scrolls the least that shows `box`, in the client area's coordinates.
  void ScrollIntoView(RECT box);
  // The day under the keyboard brought into view while the year has the keyboard.
  void FollowDay();
  void Fit();

  // What the window shows (EditorFrame_win.cpp).
  void OpenSchedule();
  void Refresh();
  void RefreshFields();
  EntryView ViewOf(const SelectionView& fields) const;
  void RefreshStatus();
  void RefreshLegend();
  std::wstring LegendNote() const;
  void RefreshFindings();
  // The findings wrap to the list's width: each one's height, and each one drawn.
  void FitFindings();
  void DrawFinding(const DRAWITEMSTRUCT& item) const;
  void RefreshTitle();
  void ShowStatus(const std::wstring& text);
  std::size_t AddSaver(const std::string& ansi);
  void OfferShownSavers();
  void LoadSavers();
  void FillSaverLists();

  // What the user asks (EditorActions_win.cpp).
  void OnCommand(int id, int code);
  void OnEntry(bool forDefault, const EntryAction& action);
  void OnFinding();
  void Edit(bool forDefault, const FieldEdit& edit, bool typed = false);
  void UndoOrRedo(bool undo);
  bool IsProgram(const std::string& ansi);
  ChangedAnswer AskChangedOnDisk(const std::string& text) const;
  void Browse(bool forDefault);
  void RunSaver(const char* option);
  bool Save();
  void SaveAndApply();
  void Answered(UINT message, LPARAM text);
  void RefreshTask();
  void RegisterTask();
  void RemoveTask();
  bool MayClose();
  int Box(const std::wstring& text, UINT type) const {
    return MessageBoxW(window_, text.c_str(), L"SaverPlanEdit", type);
  }

  platform::WinSystem system_;
  words::Lang lang_;  // of every text the window shows
  std::wstring path_;
  std::string pathAnsi_;
  std::string pathUtf8_;
  std::unique_ptr<EditorModel> model_;
  std::optional<ScheduleClaim> claim_;  // held while the window runs, for other editors to see
  bool benchClose_ = false;
  std::size_t today_ = 0;
  SaverList savers_;
  std::unique_ptr<YearView> year_;
  std::unique_ptr<LegendView> legend_;
  EntryPanel dayPanel_;
  EntryPanel defaultPanel_;
  // The controls' fonts, made for the DPI: they live as long as the window's state, and the
  // controls and the year only borrow them.
  platform::UniqueGdi<HFONT> font_;
  platform::UniqueGdi<HFONT> bold_;
  int dpi_ = 96;
  POINT scroll_{0, 0};  // how far the content is scrolled, in pixels
  bool laying_ = false;
  bool built_ = false;  // the controls below the year are made
  // Where the last layout placed the controls, and at which scroll, so that a layout that moves
  // nothing draws nothing again.
  std::vector<layout::Placed> placed_;
  POINT placedScroll_{0, 0};
  std::wstring widestDays_;   // the longest heading of the day's entry
  HWND tips_ = nullptr;       // the saver lists' tooltips
  std::wstring tip_;          // the text of the tooltip shown
  HWND lastFocus_ = nullptr;  // the control with the keyboard when the window was last active
  HWND followed_ = nullptr;   // the control last scrolled into view
  RECT frames_[2]{};
};

}  // namespace edit

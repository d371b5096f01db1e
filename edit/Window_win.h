// The one window procedure of SaverPlanEdit's own windows, the frame and the year: the object
// that makes a window is handed to CreateWindowEx as its last argument, kept in the window's
// GWLP_USERDATA when the window is first told of itself (WM_NCCREATE), and every message from
// then on goes to its OnMessage.
#pragma once

#include <windows.h>

#include <exception>

#include "edit/WindowText_win.h"

namespace edit {

class Window {
 public:
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  HWND Handle() const { return window_; }

 protected:
  Window() = default;
  // Registers a class whose windows are served by Procedure.
  static void RegisterClassOf(HINSTANCE instance, const wchar_t* name, UINT style,
                              HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));      // IDI_APPLICATION
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
  }
  // Makes the window of this object at its place (a child's id as `menu`).
  HWND Make(const wchar_t* className, const wchar_t* title, DWORD style, const RECT& place,
            HWND parent, HMENU menu, HINSTANCE instance = GetModuleHandleW(nullptr)) {
    return CreateWindowExW(0, className, title, style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent, menu,
                           instance, static_cast<Window*>(this));
  }
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

  HWND window_ = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* made = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
      made->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(made));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // No failure may cross the system's call into this procedure: it is told and the window goes
    // on.
    try {
      return self ? self->OnMessage(message, wParam, lParam)
                  : DefWindowProcW(window, message, wParam, lParam);
    } catch (const std::exception& failure) {
      MessageBoxW(window, Wide(failure.what()).c_str(), L"SaverPlanEdit", MB_OK | MB_ICONERROR);
      return 0;
    }
  }
};

}  // namespace edit

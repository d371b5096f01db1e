// The application object: its title, its window (the taskbar entry), the main form's window, the
// message loop and the error box. Plain Win32 windows, ANSI entry points.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "platform/Form.h"
#include "platform/System.h"

namespace platform {

class Application final : public FormHost {
 public:
  // Forms the title from the executable's path and makes the (hidden) application window, when
  // windows can be made at all.
  explicit Application(System& system);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Raises the form's creation event, then makes its window, owned by the application window.
  // The first form created becomes the main form.
  void CreateForm(Form& form);

  // Honours the start show state, shows (or minimizes) the main form and runs the message loop
  // until the quit message or the end of the session. When the windows could not be made (no
  // desktop to draw on, say), runs the main form's job once instead and ends. Returns the exit
  // code: 0.
  int Run();

  // Closing the main form ends the application: a quit message with code 0 is posted.
  void CloseForm(Form& form) override;

 private:
  using Handler = LRESULT (Application::*)(HWND, UINT, WPARAM, LPARAM);
  static LRESULT Guarded(Handler handler, HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK AppWindowProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK FormWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT AppMessage(HWND, UINT, WPARAM, LPARAM);
  LRESULT FormMessage(HWND, UINT, WPARAM, LPARAM);

  void RunWithoutWindows();
  void ShowMainForm();
  void Minimize();
  void Restore();

  // Shows a failure that escaped the handling of a message, or the job run without windows; the
  // program goes on. Raises nothing: running out of memory for the box's texts is shown instead.
  void ShowException(const std::exception& failure) noexcept;

  std::string title_;
  HWND window_ = nullptr;
  Form* mainForm_ = nullptr;
  HWND mainWindow_ = nullptr;
  bool activated_ = false;  // the main form has become the focused form
  bool terminated_ = false;
};

// Runs `program`, which makes the application and its forms and runs it, and gives its exit code:
// 0 on every path. A failure that escapes it (memory running out while the program starts; the
// job's failures end in the window procedures) is shown in a plain box when one can be shown.
int RunProgram(int (*program)()) noexcept;

}  // namespace platform

#include "platform/Application_win.h"

#include <string>

#include "platform/AppTitle.h"
#include "platform/ErrorText.h"
#include "platform/Failure.h"
#include "platform/System_win.h"

namespace platform {

namespace {

constexpr char kAppClass[] = "TApplication";
constexpr char kFormClass[] = "TForm";

Application* TheApplication = nullptr;  // one per process; window procedures find it here

// Named apart from <windows.h>'s RegisterClass macro, which would make it an overload of
// RegisterClassA. False when the class cannot be registered, and so no window of it made.
bool RegisterWindowClass(const char* name, WNDPROC procedure) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  return RegisterClassA(&windowClass) != 0;
}

// While the error box is open the form is disabled too (the box disables only its owner, the
// application window); when it closes, the form, the active window and the focus come back.
class ModalBoxScope {
 public:
  explicit ModalBoxScope(HWND form)
      : form_(form),
        formWasEnabled_(form && IsWindowEnabled(form)),
        active_(GetActiveWindow()),
        focus_(GetFocus()) {
    if (formWasEnabled_) EnableWindow(form_, FALSE);
  }
  ~ModalBoxScope() {
    if (formWasEnabled_) EnableWindow(form_, TRUE);
    if (active_ && IsWindow(active_)) SetActiveWindow(active_);
    if (focus_ && IsWindow(focus_)) SetFocus(focus_);
  }
  ModalBoxScope(const ModalBoxScope&) = delete;
  ModalBoxScope& operator=(const ModalBoxScope&) = delete;

 private:
  HWND form_;
  bool formWasEnabled_;
  HWND active_;
  HWND focus_;
};

int StartShowState() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

}  // namespace

Application::Application(System& system)
    : title_(ApplicationTitle(system.Rules(), system.ModulePath())) {
  TheApplication = this;
  if (!RegisterWindowClass(kAppClass, AppWindowProc) ||
      !RegisterWindowClass(kFormClass, FormWindowProc))
    return;  // no windows: Run does the job without them
  // Unowned and with a caption style, so the taskbar lists it; 0 by 0, so nothing else shows.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  window_ = CreateWindowExA(0, kAppClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            x, y, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// The windows stay shown until the process ends, which destroys them with it. Destroying them one
// by one would only add the system's work of withdrawing each from the screen.
Application::~Application() {
  TheApplication = nullptr;
}

void Application::CreateForm(Form& form) {
  form.SetHost(this);
  form.DoCreate();
  const DWORD style = form.BorderStyle == TBorderStyle::None ? WS_POPUP : WS_OVERLAPPEDWINDOW;
  HWND handle = nullptr;  // a form is made only with the application window that owns it
  if (window_)
    handle = CreateWindowExA(0, kFormClass, form.Caption.c_str(), style | WS_CLIPCHILDREN,
                             form.Left, form.Top, form.Width, form.Height, window_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  if (!mainForm_) {
    mainForm_ = &form;
    mainWindow_ = handle;
  }
}

int Application::Run() {
  if (!window_ || !mainWindow_) {
    RunWithoutWindows();
    return 0;
  }
  const int show = StartShowState();
  if (show == SW_SHOWMAXIMIZED) mainForm_->WindowState = TWindowState::Maximized;
  if (show == SW_SHOWMINNOACTIVE) mainForm_->WindowState = TWindowState::Minimized;
  if (mainForm_->WindowState == TWindowState::Minimized)
    Minimize();
  else
    ShowMainForm();  // activates the form, which runs its job before the loop starts

  MSG message;
  while (!terminated_) {
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        terminated_ = true;
      } else {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
    } else {
      WaitMessage();
    }
  }
  return 0;
}

// With no window nothing can activate the form, restore a minimized start or end the loop, so the
// process would wait unseen for ever. The job runs once instead, as the first activation runs it.
void Application::RunWithoutWindows() {
  if (!mainForm_) return;
  try {
    mainForm_->DoActivate();
  } catch (const std::exception& failure) {
    ShowException(failure);  // when not even the box can be shown, it returns at once
  }
}

void Application::CloseForm(Form& form) {
  if (&form == mainForm_) PostQuitMessage(0);
}

// Neither call is taken over by the start show state (which replaces SW_SHOWNORMAL only for an
// unowned window): the state was honoured when the form's WindowState was set.
void Application::ShowMainForm() {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  const bool maximized = mainForm_->WindowState == TWindowState::Maximized;
  ShowWindow(mainWindow_, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
}

void Application::Minimize() {
  if (IsWindowVisible(mainWindow_)) ShowWindow(mainWindow_, SW_HIDE);
  ShowWindow(window_, SW_SHOWMINNOACTIVE);
}

void Application::Restore() {
  ShowWindow(window_, SW_RESTORE);
  mainForm_->WindowState = TWindowState::Normal;
  ShowMainForm();
}

void Application::ShowException(const std::exception& failure) noexcept {
  try {
    // A wide box: the message is UTF-8 and the title ANSI, so both read right in any code page;
    // on a code page 932 system it shows what an ANSI box would. The full-stop rule gives the
    // same on UTF-8 as on ANSI text, since every byte of a character beyond ASCII is 128 or more.
    const std::wstring text = Utf8ToWide(WithFullStop(LeadByteSet{}, failure.what()));
    const std::wstring caption = AnsiToWide(title_);
    const ModalBoxScope modal(mainWindow_);
    MessageBoxW(window_, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  } catch (const std::exception& noMemory) {
    // Memory ran out while the texts were built: that failure is shown, with the texts at hand.
    const ModalBoxScope modal(mainWindow_);
    MessageBoxA(window_, noMemory.what(), title_.c_str(), MB_OK | MB_ICONERROR);
  }
}

LRESULT Application::AppMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      if (mainForm_) mainForm_->Close();
      return 0;
    case WM_SYSCOMMAND:
      switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
          Minimize();
          return 0;
        case SC_RESTORE:
          Restore();
          return 0;
      }
      break;
    case WM_ENDSESSION:
      // The session ends: leave the loop. The posted null message wakes a loop that is waiting.
      if (wParam) {
        terminated_ = true;
        PostMessageA(window, WM_NULL, 0, 0);
      }
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT Application::FormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // The event belongs to becoming the focused form, which happens once: coming back to the
      // form after the error box or another program raises nothing.
      if (LOWORD(wParam) != WA_INACTIVE && !activated_ && mainForm_) {
        activated_ = true;
        mainForm_->DoActivate();
      }
      break;
    case WM_CLOSE:
      if (mainForm_) mainForm_->Close();
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A failure must not unwind through the system's frames: it ends the handling of its message
// here and is shown, as the loop would show it.
LRESULT Application::Guarded(Handler handler, HWND window, UINT message, WPARAM wParam,
                             LPARAM lParam) {
  if (!TheApplication) return DefWindowProcA(window, message, wParam, lParam);
  try {
    return (TheApplication->*handler)(window, message, wParam, lParam);
  } catch (const std::exception& failure) {
    TheApplication->ShowException(failure);
    return 0;
  }
}

LRESULT CALLBACK Application::AppWindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  return Guarded(&Application::AppMessage, window, message, wParam, lParam);
}

LRESULT CALLBACK Application::FormWindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  return Guarded(&Application::FormMessage, window, message, wParam, lParam);
}

int RunProgram(int (*program)()) noexcept {
  try {
    return program();
  } catch (const std::exception& failure) {
    // No application, so no title and no owner; when no box can be shown, the program just ends.
    MessageBoxA(nullptr, failure.what(), nullptr, MB_OK | MB_ICONERROR);
  }
  return 0;
}

}  // namespace platform

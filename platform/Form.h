// A form as the program sees it: its design and its two events. Making and showing its window is
// the application's business (Application_win.cpp); tests drive the events directly.
#pragma once

#include <string>

namespace platform {

// T, as the types of the form library that these stand in for; the program's code names them.
enum class TBorderStyle { Sizeable, None };
enum class TWindowState { Normal, Minimized, Maximized };

class Form;

// What closes a form: the application (or a test).
class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual void CloseForm(Form& form) = 0;
};

// No T: it is not the library's TForm, only the design and the two events the program uses.
class Form {
 public:
  virtual ~Form() = default;

  // Raised after the design is applied, before the window is made.
  virtual void DoCreate() {}
  // Raised when the form becomes the application's focused form.
  virtual void DoActivate() {}

  // Asks the host to close the form; closing the main form ends the application.
  void Close() {
    if (host_) host_->CloseForm(*this);
  }
  void SetHost(FormHost* host) { host_ = host; }

  // The design, applied by the constructor of the derived form.
  TBorderStyle BorderStyle = TBorderStyle::Sizeable;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::string Caption;
  TWindowState WindowState = TWindowState::Normal;

 private:
  FormHost* host_ = nullptr;
};

}  // namespace platform

// SaverPlanCheck's output: UTF-8 text written so that it reads right on a console (WriteConsoleW)
// and when redirected to a file or pipe (the UTF-8 bytes as they are), in any code page.
#pragma once

#include <string_view>

#include "words/Words.h"

namespace check {

class Console {
 public:
  // A quiet console writes nothing and never waits (/quiet, for an installer).
  explicit Console(bool quiet = false);

  // On a console, lines too long for the window wrap at words (see WrapForConsole); each text
  // written begins a line. Redirected, the text is written as it is.
  void Out(std::string_view utf8) const;
  void Err(std::string_view utf8) const;

  // Started on a console window of its own (a double-click in Explorer) with its output on that
  // window, the program waits for a key so that the report can be read before the window closes;
  // it says so in `lang`.
  void PauseIfOwnWindow(words::Lang lang) const;

 private:
  void Write(void* handle, bool console, std::string_view utf8) const;

  void* out_;
  void* err_;
  bool outIsConsole_;
  bool errIsConsole_;
};

}  // namespace check

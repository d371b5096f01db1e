// The program entry: no command line is read; the exit code is 0 on every path.
#include <windows.h>

#include <cstdlib>

#include "app/Unit1.h"
#include "platform/Application_win.h"
#include "platform/System_win.h"

// Failures end at the window procedures, so none reaches std::terminate. The default handler
// would print the failure's demangled type name and link a demangler of some 45 KB for it.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  platform::WinSystem system;
  platform::Application application(system);
  app::TForm1 form(system);
  application.CreateForm(form);
  return application.Run();
}

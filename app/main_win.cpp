// The program entry: no command line is read; the exit code is 0 on every path.
#include <windows.h>

#include "app/Unit1.h"
#include "platform/Application_win.h"
#include "platform/System_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  return platform::RunProgram([] {
    platform::WinSystem system;
    platform::Application application(system);
    app::TForm1 form(system);
    application.CreateForm(form);
    return application.Run();
  });
}

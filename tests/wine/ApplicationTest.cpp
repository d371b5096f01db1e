// The application object in this process, with memory made to run out on purpose: a failure that
// escapes while the program starts, or while the error box's texts are built, is shown and the
// exit code stays 0. Before, both ended in std::terminate with exit code 3.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "WineSupport.h"
#include "platform/Application_win.h"
#include "platform/Form.h"
#include "platform/System_win.h"

namespace {

std::atomic<DWORD> starvedThread{0};  // the thread whose every allocation fails; 0: none

void StarveThisThread() {
  starvedThread = GetCurrentThreadId();
}

}  // namespace

// Every operator new of this program, libstdc++'s strings included (linked statically).
void* operator new(std::size_t size) {
  if (starvedThread == GetCurrentThreadId()) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

using namespace wine_support;

struct SeenBox {
  std::wstring text;
  std::wstring title;
};

// Run on a thread of its own: waits for this process's error box, notes its texts, lets memory
// come back, presses OK, and then closes the application window when there is one. Nothing
// when no box comes within 20 seconds.
std::optional<SeenBox> AnswerTheBox() {
  const DWORD self = GetCurrentProcessId();
  HWND box = nullptr;
  for (DWORD waited = 0; waited < TimeLimit(20000) && !box; waited += 50) {
    for (HWND found : WindowsOf(self, L"#32770"))
      if (IsWindowVisible(found)) box = found;  // made, then filled and shown
    if (!box) Sleep(50);
  }
  std::optional<SeenBox> seen;
  if (box) seen = SeenBox{BoxText(box), TextOf(box)};
  starvedThread = 0;
  if (box) {
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
  }
  for (HWND application : WindowsOf(self, L"TApplication"))
    PostMessageW(application, WM_CLOSE, 0, 0);
  return seen;
}

// AnswerTheBox on a thread of its own: a Windows thread, since the thread model that the shipped
// i686 build is made with has no std::thread.
class BoxAnswer {
 public:
  BoxAnswer() : thread_(CreateThread(nullptr, 0, &BoxAnswer::Main, this, 0, nullptr)) {}
  ~BoxAnswer() { Seen(); }
  BoxAnswer(const BoxAnswer&) = delete;
  BoxAnswer& operator=(const BoxAnswer&) = delete;

  // Waits for the answer (AnswerTheBox's own waits are bounded); nothing when no box came.
  const std::optional<SeenBox>& Seen() {
    if (thread_) {
      WaitForSingleObject(thread_, INFINITE);
      CloseHandle(thread_);
      thread_ = nullptr;
    }
    return seen_;
  }

 private:
  static DWORD WINAPI Main(void* self) {
    static_cast<BoxAnswer*>(self)->seen_ = AnswerTheBox();
    return 0;
  }
  std::optional<SeenBox> seen_;
  HANDLE thread_;
};

// What() is a literal, so raising it needs no operator new.
struct JobFailure : std::exception {
  const char* what() const noexcept override { return "the job failed"; }
};

// Its first activation leaves no memory, then fails.
class StarvingForm : public platform::Form {
 public:
  void DoActivate() override {
    StarveThisThread();
    throw JobFailure();
  }
};

TEST(Application, NoMemoryForTheBoxTextsShowsThatFailureAndGoesOn) {
  platform::WinSystem system;
  platform::Application application(system);
  StarvingForm form;
  application.CreateForm(form);
  BoxAnswer answer;
  const int exitCode = application.Run();  // the box, then the Close that AnswerTheBox sends
  const std::optional<SeenBox>& seen = answer.Seen();
  ASSERT_TRUE(seen) << "no error box";
  EXPECT_EQ(seen->text, L"std::bad_alloc");
  EXPECT_EQ(seen->title, L"wine_application_tests");
  EXPECT_EQ(exitCode, 0);
}

TEST(RunProgram, NoMemoryWhileStartingIsShownAndTheExitCodeIsZero) {
  BoxAnswer answer;
  const int exitCode = platform::RunProgram([] {
    StarveThisThread();
    platform::WinSystem system;
    platform::Application application(system);  // the module path and title need memory
    return 1;
  });
  const std::optional<SeenBox>& seen = answer.Seen();
  ASSERT_TRUE(seen) << "no error box";
  EXPECT_EQ(seen->text, L"std::bad_alloc");
  EXPECT_EQ(exitCode, 0);
}

}  // namespace

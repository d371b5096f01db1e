// The Task Scheduler layer against Wine's Task Scheduler. Wine stores a registered task as XML in
// C:\windows\system32\tasks\NAME, but writes it from its own model, which keeps the registration
// info and the settings and drops the triggers, the actions and the principal. So this tests what
// Wine keeps: the result of RegisterTask, the stored task and its settings, replacing, and
// removal. The triggers, the principal and the action are tested as XML natively (TaskXmlTest);
// that Windows runs them can only be seen on Windows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "WineSupport.h"
#include "analysis/TaskScheduler_win.h"
#include "platform/System_win.h"
#include "words/Texts.h"

namespace analysis {
namespace {

using wine_support::ReadFile;
using wine_support::WriteFile;

const std::wstring kStored = L"C:\\windows\\system32\\tasks\\SaverPlan";

bool Holds(const std::string& xml, std::string_view element, std::string_view value) {
  const std::string name(element);
  return xml.find("<" + name + ">" + std::string(value) + "</" + name + ">") != std::string::npos;
}

// Each test starts and ends without the task.
class TaskSchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const TaskResult removed = RemoveTask();
    ASSERT_TRUE(removed.Ok()) << removed.text;
  }
  void TearDown() override { RemoveTask(); }
};

TEST_F(TaskSchedulerTest, CurrentUserIsDomainBackslashUser) {
  const UserIdResult user = CurrentUserId();
  ASSERT_TRUE(user.result.Ok()) << user.result.text;
  wchar_t name[256];
  DWORD size = 256;
  ASSERT_TRUE(GetUserNameW(name, &size));
  const std::string suffix = "\\" + platform::WideToUtf8(name);
  EXPECT_TRUE(user.name.size() > suffix.size() && user.name.ends_with(suffix)) << user.name;
}

TEST_F(TaskSchedulerTest, InstallStoresTheTaskWithItsSettings) {
  // Blanks, '&' and Japanese: RegisterTask refuses XML that is not well formed (0x8004131A).
  const TaskResult result = InstallTask("C:\\ソフト & 表\\Saver Plan\\SaverPlan.exe");
  ASSERT_EQ(result.code, 0) << result.text;
  EXPECT_EQ(result.text, "");

  const std::string stored = ReadFile(kStored);
  struct Setting {
    const char* element;
    const char* value;
  } settings[] = {
      {"StartWhenAvailable", "true"},      {"DisallowStartIfOnBatteries", "false"},
      {"StopIfGoingOnBatteries", "false"}, {"MultipleInstancesPolicy", "IgnoreNew"},
      {"ExecutionTimeLimit", "PT1H"},
  };
  for (const Setting& s : settings) EXPECT_TRUE(Holds(stored, s.element, s.value)) << stored;

  const TaskQuery query = QueryTask();
  ASSERT_TRUE(query.result.Ok()) << query.result.text;
  EXPECT_TRUE(query.registered);
  EXPECT_TRUE(Holds(query.xml, "StartWhenAvailable", "true")) << query.xml;
  // Wine gives back no action; should a later Wine keep it, it must be the program installed.
  if (query.program) EXPECT_EQ(*query.program, "C:\\ソフト & 表\\Saver Plan\\SaverPlan.exe");
}

TEST_F(TaskSchedulerTest, SecondInstallReplacesTheFirst) {
  ASSERT_EQ(InstallTask("C:\\First\\SaverPlan.exe").code, 0);
  // Mark the stored task, so a rewrite shows. Creating without replacing would refuse here with
  // 0x800700B7 (already exists).
  std::string marked = ReadFile(kStored);
  const std::size_t limit = marked.find("PT1H");
  ASSERT_NE(limit, std::string::npos) << marked;
  marked.replace(limit, 4, "PT2H");
  WriteFile(kStored, marked);

  const TaskResult second = InstallTask("D:\\Second\\SaverPlan.exe");
  ASSERT_EQ(second.code, 0) << second.text;
  const std::string stored = ReadFile(kStored);
  EXPECT_TRUE(Holds(stored, "ExecutionTimeLimit", "PT1H")) << stored;
  EXPECT_FALSE(Holds(stored, "ExecutionTimeLimit", "PT2H")) << stored;
  EXPECT_TRUE(QueryTask().registered);
}

TEST_F(TaskSchedulerTest, RemoveDeletesTheTask) {
  ASSERT_EQ(InstallTask("C:\\Tools\\SaverPlan.exe").code, 0);
  ASSERT_NE(ReadFile(kStored), "<missing>");

  const TaskResult removed = RemoveTask();
  EXPECT_EQ(removed.code, 0) << removed.text;
  EXPECT_EQ(ReadFile(kStored), "<missing>");
  const TaskQuery query = QueryTask();
  EXPECT_TRUE(query.result.Ok()) << query.result.text;
  EXPECT_FALSE(query.registered);
  EXPECT_EQ(query.xml, "");
}

TEST_F(TaskSchedulerTest, RemoveWithoutATaskSucceedsSayingThereWasNone) {
  const TaskResult removed = RemoveTask();
  EXPECT_EQ(removed.code, S_FALSE);
  EXPECT_TRUE(removed.Ok());
  // With the system's text of 0x80070002, the task that was not found.
  EXPECT_FALSE(removed.text.empty());
  EXPECT_EQ(removed.text, ResultOf(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)).text);
}

TEST(ResultOf, TheSystemsTextInOneLineWordedWithTheCodeInHex) {
  struct Case {
    long code;
    const char* prefix;
  } cases[] = {
      {E_ACCESSDENIED, "0x80070005: "},
      {HRESULT_FROM_WIN32(ERROR_ALREADY_EXISTS), "0x800700B7: "},
      {E_INVALIDARG, "0x80070057: "},
  };
  for (const Case& c : cases) {
    const TaskResult result = ResultOf(c.code);
    const std::string reason = words::CodeReason(words::Lang::En, result.code, result.text);
    EXPECT_TRUE(reason.starts_with(c.prefix)) << reason;
    EXPECT_FALSE(result.text.empty()) << reason;  // the system's text follows
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    EXPECT_NE(reason.back(), ' ') << reason;
  }
  EXPECT_EQ(ResultOf(S_OK).text, "");
  // A code the system has no text for is named as such.
  EXPECT_EQ(words::CodeReason(words::Lang::En, static_cast<long>(0x8004131Au), ""),
            "0x8004131A: (no text)");
}

}  // namespace
}  // namespace analysis

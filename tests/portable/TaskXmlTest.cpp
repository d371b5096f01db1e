#include "analysis/TaskXml.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace analysis {
namespace {

// A small XML reader for the tests: checks that the text is well formed (one root element, every
// tag closed in order, attribute values quoted, no raw '<' in text or values, '&' only as one of
// XML's five escapes) and collects the text of each element and the value of each attribute by
// its path, as "Task/Principals/Principal/UserId" and "Task/Principals/Principal@id". Texts stay
// escaped, as they stand in the XML.
struct Parsed {
  std::string fault;  // empty when well formed
  std::map<std::string, std::vector<std::string>> values;
  const std::vector<std::string>& operator[](const std::string& path) const {
    static const std::vector<std::string> none;
    const auto found = values.find(path);
    return found == values.end() ? none : found->second;
  }
};

bool EscapeAt(std::string_view xml, std::size_t pos) {
  for (std::string_view escape : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#39;"})
    if (xml.substr(pos).starts_with(escape)) return true;
  return false;
}

// The fault of a text or attribute value between [from, to), or "".
std::string TextFault(std::string_view xml, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (xml[i] == '<') return "raw '<' at " + std::to_string(i);
    if (xml[i] == '&' && !EscapeAt(xml, i)) return "raw '&' at " + std::to_string(i);
  }
  return "";
}

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ':' ||
         c == '_' || c == '-' || c == '.';
}

Parsed Parse(std::string_view xml) {
  Parsed parsed;
  struct Open {
    std::string path;
    std::string name;
    std::size_t content;  // where its content starts
  };
  std::vector<Open> open;
  int roots = 0;
  const auto fail = [&parsed](std::string why) {
    parsed.fault = std::move(why);
    return parsed;
  };
  const auto nameEnd = [xml](std::size_t from) {
    while (from < xml.size() && IsNameChar(xml[from])) ++from;
    return from;
  };
  std::size_t i = 0;
  if (xml.starts_with("<?xml")) {
    const std::size_t end = xml.find("?>");
    if (end == std::string_view::npos) return fail("unclosed declaration");
    i = end + 2;
  }
  std::size_t textStart = i;
  while (i < xml.size()) {
    if (xml[i] != '<') {
      if (open.empty() && xml[i] != '\n' && xml[i] != ' ')
        return fail("text outside the root at " + std::to_string(i));
      ++i;
      continue;
    }
    if (std::string fault = TextFault(xml, textStart, i); !fault.empty()) return fail(fault);
    if (xml.substr(i).starts_with("</")) {
      const std::size_t end = nameEnd(i + 2);
      const std::string name(xml.substr(i + 2, end - i - 2));
      if (end >= xml.size() || xml[end] != '>') return fail("bad end tag " + name);
      if (open.empty() || open.back().name != name)
        return fail("</" + name + "> closes " + (open.empty() ? "nothing" : open.back().path));
      parsed.values[open.back().path].emplace_back(
          xml.substr(open.back().content, i - open.back().content));
      open.pop_back();
      i = textStart = end + 1;
      continue;
    }
    std::size_t end = nameEnd(i + 1);
    const std::string name(xml.substr(i + 1, end - i - 1));
    if (name.empty()) return fail("raw '<' at " + std::to_string(i));
    const std::string path = open.empty() ? name : open.back().path + "/" + name;
    for (;;) {  // attributes: blanks, then name="value"
      while (end < xml.size() && xml[end] == ' ') ++end;
      if (end >= xml.size()) return fail("unclosed tag " + name);
      if (xml[end] == '>' || xml.substr(end).starts_with("/>")) break;
      const std::size_t attributeEnd = nameEnd(end);
      if (attributeEnd == end || xml.substr(attributeEnd, 2) != "=\"")
        return fail("bad attribute in " + name);
      const std::size_t valueEnd = xml.find('"', attributeEnd + 2);
      if (valueEnd == std::string_view::npos) return fail("unclosed attribute in " + name);
      if (std::string fault = TextFault(xml, attributeEnd + 2, valueEnd); !fault.empty())
        return fail(fault);
      parsed.values[path + "@" + std::string(xml.substr(end, attributeEnd - end))].emplace_back(
          xml.substr(attributeEnd + 2, valueEnd - attributeEnd - 2));
      end = valueEnd + 1;
    }
    if (open.empty() && ++roots > 1) return fail("a second root " + name);
    if (xml[end] == '>') {
      open.push_back({path, name, end + 1});
      i = end + 1;
    } else {
      parsed.values[path].emplace_back();  // <name/>
      i = end + 2;
    }
    textStart = i;
  }
  if (!open.empty()) return fail("unclosed " + open.back().path);
  if (roots == 0) return fail("no root element");
  return parsed;
}

// XML's escapes undone, to compare texts with what went in.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool done = false;
    for (auto [escape, raw] :
         {std::pair{"&amp;", '&'}, std::pair{"&lt;", '<'}, std::pair{"&gt;", '>'},
          std::pair{"&quot;", '"'}, std::pair{"&apos;", '\''}, std::pair{"&#39;", '\''}}) {
      if (text.substr(i).starts_with(escape)) {
        out += raw;
        i += std::string_view(escape).size();
        done = true;
        break;
      }
    }
    if (!done) out += text[i++];
  }
  return out;
}

// Code page 932 to UTF-8 for the few characters the tests use. ソ and 表 end in 0x5C, the byte
// of '\'.
std::string Utf8From932(std::string_view bytes) {
  static const std::map<std::string, std::string> kChars = {
      {"\x83\x5C", "ソ"}, {"\x83\x74", "フ"}, {"\x83\x67", "ト"}, {"\x95\x5C", "表"}};
  std::string out;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      out += bytes[i++];
      continue;
    }
    const auto found = kChars.find(std::string(bytes.substr(i, 2)));
    if (found == kChars.end()) {
      ADD_FAILURE() << "no test conversion for byte " << int{byte};
      return out;
    }
    out += found->second;
    i += 2;
  }
  return out;
}

constexpr char kUser[] = "PC\\Anna";
constexpr char kProgram[] = "D:\\Tools\\SaverPlan.exe";

TEST(TaskXmlReader, FindsTheFaultsItLooksFor) {
  struct Case {
    const char* xml;
    const char* fault;  // the start of the expected fault; "" for none
  } cases[] = {
      {"<a><b>x</b><c/></a>", ""},                            // 0
      {"<?xml version=\"1.0\"?>\n<a x=\"1\">&amp;</a>", ""},  // 1
      {"<a><b></a></b>", "</a> closes a/b"},                  // 2: out of order
      {"<a><b></b>", "unclosed a"},                           // 3
      {"<a>x & y</a>", "raw '&'"},                            // 4
      {"<a>&nbsp;</a>", "raw '&'"},                           // 5: no such escape in XML
      {"<a>1 < 2</a>", "raw '<'"},                            // 6
      {"<a x=\"<\"></a>", "raw '<'"},                         // 7
      {"<a x=1></a>", "bad attribute"},                       // 8
      {"<a></a><b></b>", "a second root"},                    // 9
      {"<a></a>tail", "text outside"},                        // 10
      {"<ab></a></ab>", "</a> closes ab"},                    // 11
      {"", "no root"},                                        // 12
  };
  for (const Case& c : cases) {
    const std::string fault = Parse(c.xml).fault;
    EXPECT_TRUE(fault.starts_with(c.fault) && (fault.empty() == (*c.fault == '\0')))
        << c.xml << " gave \"" << fault << "\"";
  }
}

TEST(TaskXml, IsWellFormedWithOneTaskRoot) {
  const Parsed task = Parse(TaskXml(kUser, kProgram));
  ASSERT_EQ(task.fault, "");
  EXPECT_EQ(task["Task@version"], std::vector<std::string>{"1.2"});
  EXPECT_EQ(task["Task@xmlns"],
            std::vector<std::string>{"http://schemas.microsoft.com/windows/2004/02/mit/task"});
}

TEST(TaskXml, HoldsEveryTriggerPrincipalSettingAndTheAction) {
  const Parsed task = Parse(TaskXml(kUser, kProgram));
  ASSERT_EQ(task.fault, "");
  struct Case {
    const char* path;
    const char* value;
  } cases[] = {
      {"Task/RegistrationInfo/Author", "PC\\Anna"},
      {"Task/Triggers/LogonTrigger/Enabled", "true"},
      {"Task/Triggers/LogonTrigger/UserId", "PC\\Anna"},
      {"Task/Triggers/CalendarTrigger/Enabled", "true"},
      {"Task/Triggers/CalendarTrigger/StartBoundary", "2000-01-01T00:00:30"},  // local time
      {"Task/Triggers/CalendarTrigger/ScheduleByDay/DaysInterval", "1"},
      {"Task/Triggers/SessionStateChangeTrigger/Enabled", "true"},
      {"Task/Triggers/SessionStateChangeTrigger/UserId", "PC\\Anna"},
      {"Task/Triggers/SessionStateChangeTrigger/StateChange", "SessionUnlock"},
      {"Task/Triggers/EventTrigger/Enabled", "true"},
      {"Task/Principals/Principal@id", "Author"},
      {"Task/Principals/Principal/UserId", "PC\\Anna"},
      {"Task/Principals/Principal/LogonType", "InteractiveToken"},
      {"Task/Principals/Principal/RunLevel", "LeastPrivilege"},
      {"Task/Settings/MultipleInstancesPolicy", "IgnoreNew"},
      {"Task/Settings/DisallowStartIfOnBatteries", "false"},
      {"Task/Settings/StopIfGoingOnBatteries", "false"},
      {"Task/Settings/StartWhenAvailable", "true"},
      {"Task/Settings/ExecutionTimeLimit", "PT1H"},
      {"Task/Actions@Context", "Author"},
      {"Task/Actions/Exec/Command", "D:\\Tools\\SaverPlan.exe"},
      {"Task/Actions/Exec/WorkingDirectory", "D:\\Tools"},
  };
  for (const Case& c : cases) EXPECT_EQ(task[c.path], std::vector<std::string>{c.value}) << c.path;
  // Nothing else runs it, and nothing stops it early: one trigger of each kind, one action.
  EXPECT_EQ(task["Task/Triggers"].size(), 1u);
  EXPECT_EQ(task["Task/Actions/Exec"].size(), 1u);
  EXPECT_TRUE(task["Task/Triggers/BootTrigger"].empty());  // would need an administrator
}

// The per-machine task: one for every member of Users (by its SID, which no language renames),
// its logon and unlock triggers for any user, no user named anywhere; its triggers, settings and
// action the same as the user's own task.
TEST(TaskXml, ForAllUsersHasTheGroupUsersAsPrincipalAndNamesNoUser) {
  const std::string program = "C:\\Program Files\\SaverPlan & Co\\SaverPlan.exe";
  const Parsed all = Parse(TaskXmlForAllUsers(program));
  ASSERT_EQ(all.fault, "");
  const Parsed own = Parse(TaskXml(kUser, program));
  ASSERT_EQ(own.fault, "");
  using Values = std::vector<std::string>;
  EXPECT_EQ(all["Task/Principals/Principal/GroupId"], Values{"S-1-5-32-545"});
  EXPECT_EQ(all["Task/Principals/Principal/RunLevel"], Values{"LeastPrivilege"});
  EXPECT_EQ(all["Task/RegistrationInfo/Author"], Values{"SaverPlan"});
  for (const char* path :
       {"Task/Principals/Principal/UserId", "Task/Principals/Principal/LogonType",
        "Task/Triggers/LogonTrigger/UserId", "Task/Triggers/SessionStateChangeTrigger/UserId"})
    EXPECT_TRUE(all[path].empty()) << path;
  EXPECT_EQ(all["Task/Triggers/LogonTrigger/Enabled"], Values{"true"});
  for (const auto& [path, values] : own.values) {
    // Elements that hold others are compared through those.
    const bool holdsElements = !values.empty() && values[0].find('<') != std::string::npos;
    if (holdsElements || path.starts_with("Task/Principals") || path.ends_with("UserId") ||
        path == "Task/RegistrationInfo/Author")
      continue;
    EXPECT_EQ(all[path], values) << path;
  }
  EXPECT_EQ(TaskProgram(TaskXmlForAllUsers(program)), program);
}

TEST(TaskXml, ResumeSubscriptionIsEscapedXmlForPowerTroubleshooterEventOne) {
  const Parsed task = Parse(TaskXml(kUser, kProgram));
  ASSERT_EQ(task.fault, "");
  const auto& subscriptions = task["Task/Triggers/EventTrigger/Subscription"];
  ASSERT_EQ(subscriptions.size(), 1u);
  const std::string query = Unescaped(subscriptions[0]);
  const Parsed parsedQuery = Parse(query);
  ASSERT_EQ(parsedQuery.fault, "") << query;
  EXPECT_EQ(parsedQuery["QueryList/Query/Select@Path"], std::vector<std::string>{"System"});
  EXPECT_EQ(parsedQuery["QueryList/Query/Select"],
            std::vector<std::string>{
                "*[System[Provider[@Name='Microsoft-Windows-Power-Troubleshooter'] and "
                "EventID=1]]"});
}

TEST(TaskXml, EscapesPathsWithBlanksAmpersandsAndJapaneseFromCodePage932) {
  // C:\Users\ソフト & 表\Saver Plan\SaverPlan.exe as the system's code page 932 gives it.
  const std::string program =
      Utf8From932("C:\\Users\\\x83\x5C\x83\x74\x83\x67 & \x95\x5C\\Saver Plan\\SaverPlan.exe");
  ASSERT_EQ(program, "C:\\Users\\ソフト & 表\\Saver Plan\\SaverPlan.exe");
  const Parsed task = Parse(TaskXml(kUser, program));
  ASSERT_EQ(task.fault, "");
  EXPECT_EQ(task["Task/Actions/Exec/Command"],
            std::vector<std::string>{"C:\\Users\\ソフト &amp; 表\\Saver Plan\\SaverPlan.exe"});
  EXPECT_EQ(task["Task/Actions/Exec/WorkingDirectory"],
            std::vector<std::string>{"C:\\Users\\ソフト &amp; 表\\Saver Plan"});
}

TEST(TaskXml, EscapesTheUserWhereverItStands) {
  const Parsed task = Parse(TaskXml("PC\\O'Neil & <Sons> \"Ltd\"", kProgram));
  ASSERT_EQ(task.fault, "");
  const std::vector<std::string> escaped{"PC\\O&#39;Neil &amp; &lt;Sons&gt; &quot;Ltd&quot;"};
  for (const char* path :
       {"Task/RegistrationInfo/Author", "Task/Triggers/LogonTrigger/UserId",
        "Task/Triggers/SessionStateChangeTrigger/UserId", "Task/Principals/Principal/UserId"})
    EXPECT_EQ(task[path], escaped) << path;
}

TEST(TaskXml, WorkingFolderIsTheFolderThatHoldsTheProgram) {
  struct Case {
    const char* program;
    const char* folder;  // nullptr: no WorkingDirectory
  } cases[] = {
      {"D:\\Tools\\SaverPlan.exe", "D:\\Tools"},
      {"C:\\SaverPlan.exe", "C:\\"},  // the root, not drive C's current folder
      {"\\\\server\\share\\SaverPlan.exe", "\\\\server\\share"},
      {"\\\\?\\D:\\Long\\SaverPlan.exe", "\\\\?\\D:\\Long"},
      {"SaverPlan.exe", nullptr},
  };
  for (const Case& c : cases) {
    const Parsed task = Parse(TaskXml(kUser, c.program));
    ASSERT_EQ(task.fault, "") << c.program;
    const auto& folders = task["Task/Actions/Exec/WorkingDirectory"];
    if (c.folder)
      EXPECT_EQ(folders, std::vector<std::string>{c.folder}) << c.program;
    else
      EXPECT_TRUE(folders.empty()) << c.program;
  }
}

TEST(TaskProgram, ReadsBackEveryPathTheTaskWasMadeFor) {
  for (const char* program : {
           "D:\\Tools\\SaverPlan.exe",
           "C:\\Program Files\\Saver Plan\\SaverPlan.exe",
           "D:\\R&D <test> \"x\" 'y'\\SaverPlan.exe",
           "C:\\Users\\ソフト & 表\\SaverPlan.exe",
           "C:\\SaverPlan.exe",
       }) {
    EXPECT_EQ(TaskProgram(TaskXml(kUser, program)), program);
  }
}

TEST(TaskProgram, ReadsTheFirstExecCommandOfStoredTasks) {
  struct Case {
    const char* xml;
    std::optional<std::string> program;
  } cases[] = {
      // 0: as Task Scheduler gives it back: settings with ExecutionTimeLimit come first
      {"<Task><Settings><ExecutionTimeLimit>PT1H</ExecutionTimeLimit></Settings>"
       "<Actions Context=\"Author\"><Exec><Command>D:\\A &amp; B\\SaverPlan.exe</Command>"
       "</Exec></Actions></Task>",
       "D:\\A & B\\SaverPlan.exe"},
      // 1: quoted, as the Task Scheduler window writes a path with blanks
      {"<Exec><Command>\"C:\\Program Files\\SaverPlan.exe\"</Command></Exec>",
       "C:\\Program Files\\SaverPlan.exe"},
      // 2: quoted with escapes
      {"<Exec><Command>&quot;C:\\My Tools\\SaverPlan.exe&quot;</Command></Exec>",
       "C:\\My Tools\\SaverPlan.exe"},
      // 3: an attribute on Exec; the first action counts
      {"<Exec id=\"a\"><Command>D:\\First.exe</Command></Exec>"
       "<Exec><Command>D:\\Second.exe</Command></Exec>",
       "D:\\First.exe"},
      // 4: environment variables stay as written
      {"<Exec><Command>%ProgramFiles%\\SaverPlan\\SaverPlan.exe</Command></Exec>",
       "%ProgramFiles%\\SaverPlan\\SaverPlan.exe"},
      // 5: no action
      {"<Task><Settings><ExecutionTimeLimit>PT1H</ExecutionTimeLimit></Settings></Task>",
       std::nullopt},
      // 6: an Exec without a Command, and a Command of something after it
      {"<Exec><Arguments>x</Arguments></Exec><Other><Command>D:\\x.exe</Command></Other>",
       std::nullopt},
      // 7: an escape this reader does not undo
      {"<Exec><Command>D:\\&#x41;.exe</Command></Exec>", std::nullopt},
      // 8: a lone quote is part of the text
      {"<Exec><Command>\"</Command></Exec>", "\""},
      // 9: an empty Command
      {"<Exec><Command></Command></Exec>", ""},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row)
    EXPECT_EQ(TaskProgram(cases[row].xml), cases[row].program) << "row " << row;
}

}  // namespace
}  // namespace analysis

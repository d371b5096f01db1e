// The Task Scheduler task that starts SaverPlan.exe for the current user, as Task Scheduler 2.0
// XML, and the program a stored task starts. Pure text: the Windows layer (TaskScheduler_win)
// registers and reads tasks.
//
// All text here is UTF-8: paths come in from the wide (UTF-16) functions of the system, so they
// hold characters of any code page, and a '\' is always a '\' (in code page 932 the second byte
// of a character such as 0x95 0x5C can be one). The Windows layer converts the XML to and from
// UTF-16 at RegisterTask and get_Xml, which take and give BSTRs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// The task's name, in the root folder of Task Scheduler.
inline constexpr char kTaskName[] = "SaverPlan";

// The task for `userId` (the account as "DOMAIN\user") that starts `program` (the full path of
// SaverPlan.exe) in the folder that holds it:
//   - runs as that user with least privilege, only while the user is logged on (interactive
//     token);
//   - starts when the user logs on, daily at 00:00:30 local time, when the user's session is
//     unlocked, and when the PC resumes from sleep (System log, Power-Troubleshooter event 1);
//   - starts a missed start when it can, runs on batteries and is not stopped on them, starts no
//     second instance while one runs, and is ended only after an hour, so an error box that waits
//     for the user is never cut short.
// Every text from outside is escaped. The XML declares no encoding: it is UTF-8 here and UTF-16
// once converted for RegisterTask, and either reads right without a declaration.
std::string TaskXml(std::string_view userId, std::string_view program);

// The group Users (BUILTIN\Users) by its well-known SID, the same in every language of Windows,
// where the group's name is not.
inline constexpr char kUsersGroupSid[] = "S-1-5-32-545";

// The same task for every user who logs on to the PC, as a per-machine install registers it (an
// administrator's right): its principal is the group Users (GroupId kUsersGroupSid), so it runs
// in the session of each member who is logged on, with that user's own rights; the logon and
// unlock triggers name no user, so they fire for any. Its author is "SaverPlan".
std::string TaskXmlForAllUsers(std::string_view program);

// The program that the first Exec action of a task's XML starts: the text of its Command with
// the five XML escapes (&amp; &lt; &gt; &quot; &apos;) undone and one pair of enclosing quotes
// removed (a task made by hand may quote it). Environment variables such as %ProgramFiles% stay
// as written. nullopt when there is no Exec with a Command, or its text holds any other '&'.
std::optional<std::string> TaskProgram(std::string_view xml);

}  // namespace analysis

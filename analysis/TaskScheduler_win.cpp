#include "analysis/TaskScheduler_win.h"

#define SECURITY_WIN32
#include <windows.h>

#include <oleauto.h>
#include <secext.h>
#include <taskschd.h>

#include <string_view>

#include "analysis/TaskTime.h"
#include "analysis/TaskXml.h"
#include "platform/Owners_win.h"
#include "platform/SystemInfo_win.h"
#include "platform/System_win.h"

namespace analysis {

namespace {

using platform::ComRef;

constexpr HRESULT kNoSuchTask = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);  // 0x80070002

// COM, OLE automation and secur32, loaded from the system folder when the task is first asked
// about rather than at the start of every program that may ask: SaverPlanEdit's window opens
// without them. Loaded once, kept for the life of the process (KeepSystemLibrary).
struct Libraries {
  decltype(&::CoInitializeEx) coInitializeEx = nullptr;
  decltype(&::CoInitializeSecurity) coInitializeSecurity = nullptr;
  decltype(&::CoUninitialize) coUninitialize = nullptr;
  decltype(&::CoCreateInstance) coCreateInstance = nullptr;
  decltype(&::SysAllocStringLen) sysAllocStringLen = nullptr;
  decltype(&::SysStringLen) sysStringLen = nullptr;
  decltype(&::SysFreeString) sysFreeString = nullptr;
  decltype(&::VariantInit) variantInit = nullptr;
  decltype(&::VariantClear) variantClear = nullptr;
  decltype(&::GetUserNameExW) getUserNameExW = nullptr;
  HRESULT missing = S_OK;  // why one of them could not be had
};

template <class Function>
void Find(HMODULE library, const char* name, Function& function, HRESULT& missing) {
  if (library)
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (!function && missing == S_OK) missing = HRESULT_FROM_WIN32(GetLastError());
}

const Libraries& Api() {
  static const Libraries libraries = [] {
    Libraries found;
    const HMODULE ole32 = platform::KeepSystemLibrary(L"ole32.dll");
    Find(ole32, "CoInitializeEx", found.coInitializeEx, found.missing);
    Find(ole32, "CoInitializeSecurity", found.coInitializeSecurity, found.missing);
    Find(ole32, "CoUninitialize", found.coUninitialize, found.missing);
    Find(ole32, "CoCreateInstance", found.coCreateInstance, found.missing);
    const HMODULE automation = platform::KeepSystemLibrary(L"oleaut32.dll");
    Find(automation, "SysAllocStringLen", found.sysAllocStringLen, found.missing);
    Find(automation, "SysStringLen", found.sysStringLen, found.missing);
    Find(automation, "SysFreeString", found.sysFreeString, found.missing);
    Find(automation, "VariantInit", found.variantInit, found.missing);
    Find(automation, "VariantClear", found.variantClear, found.missing);
    const HMODULE security = platform::KeepSystemLibrary(L"secur32.dll");
    Find(security, "GetUserNameExW", found.getUserNameExW, found.missing);
    return found;
  }();
  return libraries;
}

bool FreeBstr(BSTR value) {
  Api().sysFreeString(value);
  return true;
}

// Owns a BSTR.
class Bstr : public platform::UniqueOwner<BSTR, FreeBstr> {
 public:
  Bstr() = default;
  explicit Bstr(const std::wstring& text)
      : UniqueOwner(Api().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  std::wstring Text() const {
    return Valid() ? std::wstring(Get(), Api().sysStringLen(Get())) : std::wstring();
  }
};

// Owns a VARIANT: empty, or holding a string.
class Variant {
 public:
  Variant() { Api().variantInit(&value_); }
  explicit Variant(const std::wstring& text) : Variant() {
    value_.vt = VT_BSTR;
    value_.bstrVal = Api().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  ~Variant() { Api().variantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  const VARIANT& Get() const { return value_; }

 private:
  VARIANT value_;
};

// COM on this thread for the life of the object. A thread that has COM in the other apartment
// model already (RPC_E_CHANGED_MODE) can use it as it is, and must not uninitialise it. Fails
// when the libraries cannot be had, before any of them is called.
class ComSession {
 public:
  ComSession() : result_(Api().missing) {
    if (FAILED(result_)) return;
    result_ = Api().coInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Task Scheduler's own examples ask for packet privacy and let the service impersonate the
    // caller, who it registers the task for. Only the first call in a process counts; later ones
    // give RPC_E_TOO_LATE, which is no failure.
    Api().coInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_PKT_PRIVACY,
                               RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, 0, nullptr);
  }
  ~ComSession() {
    if (SUCCEEDED(result_)) Api().coUninitialize();
  }
  ComSession(const ComSession&) = delete;
  ComSession& operator=(const ComSession&) = delete;
  HRESULT Result() const { return result_ == RPC_E_CHANGED_MODE ? S_OK : result_; }

 private:
  HRESULT result_;
};

// The root folder of the local Task Scheduler.
HRESULT OpenRootFolder(ComRef<ITaskFolder>& folder) {
  ComRef<ITaskService> service;
  HRESULT result = Api().coCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER,
                                          IID_ITaskService, service.OutVoid());
  if (FAILED(result)) return result;
  const Variant none;  // this computer, the current user, no password
  result = service->Connect(none.Get(), none.Get(), none.Get(), none.Get());
  if (FAILED(result)) return result;
  return service->GetFolder(Bstr(L"\\").Get(), folder.Out());
}

// The system's text for `code`, one line: without the line end and the full stop it ends with.
std::string OneLine(std::string text) {
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  return text;
}

}  // namespace

TaskResult ResultOf(long code) {
  TaskResult result{code, {}};
  if (code == S_OK) return result;
  std::string text = platform::SystemMessage(static_cast<unsigned long>(code));
  if (text.empty()) {
    // Task Scheduler's own codes (0x8004xxxx) have their texts in its DLL.
    if (HMODULE taskschd = GetModuleHandleW(L"taskschd.dll"))
      text = platform::SystemMessage(static_cast<unsigned long>(code), taskschd);
  }
  result.text = OneLine(std::move(text));
  return result;
}

UserIdResult CurrentUserId() {
  const Libraries& api = Api();
  if (FAILED(api.missing)) return {ResultOf(api.missing), {}};
  ULONG size = 0;
  api.getUserNameExW(NameSamCompatible, nullptr, &size);  // the size, counting the NUL
  std::wstring name(size, L'\0');
  if (size == 0 || !api.getUserNameExW(NameSamCompatible, name.data(), &size))
    return {ResultOf(HRESULT_FROM_WIN32(GetLastError())), {}};
  name.resize(size);  // now without the NUL
  return {ResultOf(S_OK), platform::WideToUtf8(name)};
}

TaskResult InstallTask(const std::string& program, bool allUsers) {
  UserIdResult user;
  if (!allUsers) {
    user = CurrentUserId();
    if (!user.result.Ok()) return user.result;
  }
  const ComSession com;
  if (FAILED(com.Result())) return ResultOf(com.Result());
  ComRef<ITaskFolder> folder;
  HRESULT result = OpenRootFolder(folder);
  if (FAILED(result)) return ResultOf(result);
  // For all users no account is given: the XML's principal, the group Users, is the one.
  const std::string xml = allUsers ? TaskXmlForAllUsers(program) : TaskXml(user.name, program);
  const Variant account = allUsers ? Variant() : Variant(platform::Utf8ToWide(user.name));
  ComRef<IRegisteredTask> task;
  result = folder->RegisterTask(
      Bstr(platform::Utf8ToWide(kTaskName)).Get(), Bstr(platform::Utf8ToWide(xml)).Get(),
      TASK_CREATE_OR_UPDATE, account.Get(), Variant().Get(),
      allUsers ? TASK_LOGON_GROUP : TASK_LOGON_INTERACTIVE_TOKEN, Variant().Get(), task.Out());
  return ResultOf(result);
}

BesideTask InstallTaskBeside(bool allUsers) {
  const std::wstring program = platform::BesideModule(L"SaverPlan.exe");
  BesideTask task{platform::WideToUtf8(program), false, {}};
  const DWORD attributes = GetFileAttributesW(program.c_str());
  task.found = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  if (task.found) task.result = InstallTask(task.program, allUsers);
  return task;
}

TaskResult RemoveTask() {
  const ComSession com;
  if (FAILED(com.Result())) return ResultOf(com.Result());
  ComRef<ITaskFolder> folder;
  HRESULT result = OpenRootFolder(folder);
  if (FAILED(result)) return ResultOf(result);
  result = folder->DeleteTask(Bstr(platform::Utf8ToWide(kTaskName)).Get(), 0);
  if (result == kNoSuchTask) {
    TaskResult none = ResultOf(kNoSuchTask);
    none.code = S_FALSE;
    return none;
  }
  return ResultOf(result);
}

TaskQuery QueryTask() {
  TaskQuery query;
  const ComSession com;
  if (FAILED(com.Result())) {
    query.result = ResultOf(com.Result());
    return query;
  }
  ComRef<ITaskFolder> folder;
  HRESULT result = OpenRootFolder(folder);
  ComRef<IRegisteredTask> task;
  if (SUCCEEDED(result))
    result = folder->GetTask(Bstr(platform::Utf8ToWide(kTaskName)).Get(), task.Out());
  if (result == kNoSuchTask) return query;  // not registered
  Bstr xml;
  if (SUCCEEDED(result)) result = task->get_Xml(xml.Out());
  query.result = ResultOf(result);
  if (FAILED(result)) return query;
  query.registered = true;
  query.xml = platform::WideToUtf8(xml.Text());
  query.program = TaskProgram(query.xml);
  DATE date = 0;
  if (SUCCEEDED(task->get_LastRunTime(&date))) query.lastRun = date;
  if (SUCCEEDED(task->get_NextRunTime(&date))) query.nextRun = date;
  LONG code = 0;
  if (SUCCEEDED(task->get_LastTaskResult(&code))) {
    query.lastResult = code;
    // ResultOf tells no words for success; the system has them.
    query.lastResultText =
        code == S_OK ? OneLine(platform::SystemMessage(S_OK)) : ResultOf(code).text;
  }
  VARIANT_BOOL enabled = VARIANT_FALSE;
  if (SUCCEEDED(task->get_Enabled(&enabled))) query.enabled = enabled != VARIANT_FALSE;
  return query;
}

TaskStatus TaskStatusOf(const TaskQuery& query) {
  TaskStatus task;
  task.read = query.result.Ok();
  if (!task.read) task.error = {query.result.code, query.result.text};
  task.registered = query.registered;
  task.program = query.program;
  return task;
}

TaskHistory TaskHistoryOf(const TaskQuery& query) {
  TaskHistory task;
  if (query.lastRun && query.lastResult != kTaskHasNotRun)
    task.lastRun = TimeOfOleDate(*query.lastRun);
  if (query.lastResult) task.lastResult = static_cast<std::int32_t>(*query.lastResult);
  task.lastResultText = query.lastResultText;
  if (query.nextRun) task.nextRun = TimeOfOleDate(*query.nextRun);
  task.enabled = query.enabled;
  return task;
}

}  // namespace analysis

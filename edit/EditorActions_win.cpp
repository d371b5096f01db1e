// SaverPlanEdit's main window: what its buttons, lists and boxes ask for, made calls on the model,
// and the save, the apply and the task.
#include <windows.h>
//
#include <commctrl.h>
#include <commdlg.h>

#include <memory>

#include "analysis/Check.h"
#include "analysis/RealInputs_win.h"
#include "analysis/Settings.h"
#include "analysis/TaskScheduler_win.h"
#include "analysis/TaskTime.h"
#include "edit/AnsiPath.h"
#include "edit/DocumentTexts.h"
#include "edit/EditTexts.h"
#include "edit/EditorFrame_win.h"
#include "edit/EditorIds.h"
#include "edit/ProgramHead.h"
#include "edit/ScheduleAccess_win.h"
#include "edit/WindowText_win.h"
#include "platform/Owners_win.h"
#include "platform/SaveFile_win.h"
#include "platform/SystemInfo_win.h"
#include "words/Check.h"
#include "words/Status.h"
#include "words/Texts.h"

namespace edit {

namespace ids = edit_ids;

// Each change is of its one field: on a mixed selection the other fields stay as each day has them.
void EditorWindow::Edit(bool forDefault, const FieldEdit& edit, bool typed) {
  if (forDefault)
    model_->EditDefault(edit, typed);
  else
    model_->EditSelection(edit, typed);
  Refresh();
}

namespace {

// Whether the keyboard is in a box one types text into, whose Ctrl+Z is its own.
bool IsTextBox(HWND control) {
  wchar_t type[16]{};
  return control && GetClassNameW(control, type, 16) > 0 && lstrcmpiW(type, L"Edit") == 0;
}

}  // namespace

// Ctrl+Z and Ctrl+Y: the document's steps, save in a text box, which undoes its own typing (the
// wait typed into it then changes back as one step with that typing); a box has no Redo.
void EditorWindow::UndoOrRedo(bool undo) {
  const HWND focus = GetFocus();
  if (IsTextBox(focus)) {
    if (undo) SendMessageW(focus, WM_UNDO, 0, 0);
    return;
  }
  if (undo ? model_->Undo() : model_->Redo())
    Refresh();
  else
    MessageBeep(MB_OK);
}

void EditorWindow::OnEntry(bool forDefault, const EntryAction& action) {
  using Kind = EntryAction::Kind;
  switch (action.kind) {
    case Kind::Saver:
      if (static_cast<std::size_t>(action.value) >= savers_.Size()) return;
      return Edit(forDefault,
                  FieldEdit::File(savers_.At(static_cast<std::size_t>(action.value)).ansi));
    case Kind::Minutes:
      // A refusal only says so: the box keeps what was typed, to be put right.
      if (model_->TypeMinutes(forDefault, platform::WideToUtf8(action.text)).changed)
        Refresh();
      else
        RefreshStatus();
      return;
    case Kind::Active:
      return Edit(forDefault, FieldEdit::Active(action.value != 0));
    case Kind::Secure:
      return Edit(forDefault, FieldEdit::Secure(action.value != 0));
    case Kind::Enabled:
      model_->SetDefaultEnabled(action.value != 0);
      Refresh();
      return;
    case Kind::Browse:
      Browse(forDefault);
      return;
    case Kind::Preview:
      RunSaver("/s");
      return;
    case Kind::Settings:
      RunSaver("/c");
      return;
    case Kind::Remove:
      // The model says how many days changed.
      model_->ReturnSelectionToDefault();
      Refresh();
      return;
    case Kind::None:
      return;
  }
}

// A click on a finding selects its day.
void EditorWindow::OnFinding() {
  const LRESULT at = SendDlgItemMessageW(window_, ids::kFindings, LB_GETCURSEL, 0, 0);
  const LRESULT data =
      SendDlgItemMessageW(window_, ids::kFindings, LB_GETITEMDATA, static_cast<WPARAM>(at), 0);
  if (at < 0 || data < 0 || static_cast<std::size_t>(data) >= model_->Findings().size()) return;
  if (const std::optional<std::size_t> day =
          model_->DayOfFinding(model_->Findings()[static_cast<std::size_t>(data)])) {
    model_->Select(*day);
    RefreshFields();
    Layout();  // the day's note may need more lines, or fewer
    year_->Changed();
  }
}

void EditorWindow::OnCommand(int id, int code) {
  if (id == ids::kYear) {
    if (code == ids::kYearSelected) {
      RefreshFields();
      Layout();  // the day's note may need more lines, or fewer
      FollowDay();
    }
    // Ends as the empty window program of the bench ends, with the window up: destroying a shown
    // window makes Wine wait for a window manager that a bench display has not.
    if (code == ids::kYearPainted && benchClose_) PostQuitMessage(0);
    return;
  }
  if (dayPanel_.Owns(id)) return OnEntry(false, dayPanel_.OnCommand(id, code));
  if (defaultPanel_.Owns(id)) return OnEntry(true, defaultPanel_.OnCommand(id, code));
  switch (id) {
    case ids::kFindings:
      if (code == LBN_SELCHANGE) OnFinding();
      return;
    case ids::kSave:
    case IDOK:
      Save();
      return;
    case ids::kSaveApply:
      SaveAndApply();
      return;
    case ids::kRegisterTask:
      RegisterTask();
      return;
    case ids::kSaverLegend:  // an item clicked: its days, as the button selects the default's
    case ids::kSelectDefaultDays:
      if (id == ids::kSaverLegend ? model_->SelectLegendDays(static_cast<std::size_t>(code))
                                  : model_->SelectDefaultDays()) {
        year_->Changed();
        RefreshFields();
        Layout();  // the day's note may need more lines, or fewer
        SetFocus(GetDlgItem(window_, ids::kYear));
      }
      return;
    case ids::kUndo:
    case ids::kRedo:
      if (built_) UndoOrRedo(id == ids::kUndo);
      return;
    case ids::kCopy:
      if (built_) model_->Copy();
      return;
    case ids::kPaste:
      if (!built_) return;
      if (!model_->CanPaste()) {
        MessageBeep(MB_OK);
        return;
      }
      model_->Paste();
      Refresh();
      return;
    case ids::kRemoveTask:
      RemoveTask();
      return;
    case IDCANCEL:
      // Escape, which the dialog manager sends as IDCANCEL, closes a drop-down list and never the
      // window: Alt+F4 and the close box do, asking about unsaved edits.
      return;
    default:
      return;
  }
}

namespace {

// The system's reason for `code`, in the window's language where the system has no text for it.
std::string Reason(words::Lang lang, unsigned long code, const std::string& insert = {}) {
  return platform::SystemReason(
      code, insert, words::Say(lang, EditText::EditSystemError, {std::to_string(code)}));
}

std::wstring FolderOf(const std::wstring& path) {
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder Browse opens in: the schedule's, or else the system folder where Windows' savers are;
// never the one an earlier run left, which the dialog would otherwise take.
std::wstring BrowseFolder(const std::wstring& schedule) {
  const std::wstring folder = FolderOf(schedule);
  if (!folder.empty() && IsFolder(folder)) return folder;
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(system, length) : std::wstring();
}

// The open dialog's answer: the file chosen, or none.
std::optional<std::wstring> AskForSaver(HWND owner, words::Lang lang, const std::wstring& folder) {
  std::wstring filter = SayWide(lang, EditText::EditFilter) + L'\0' + L"*.scr" + L'\0' +
                        SayWide(lang, EditText::EditAllFiles) + L'\0' + L"*.*" + L'\0';
  std::wstring file(32768, L'\0');
  OPENFILENAMEW open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = owner;
  open.lpstrFilter = filter.c_str();
  open.lpstrFile = file.data();
  open.nMaxFile = static_cast<DWORD>(file.size());
  open.lpstrInitialDir = folder.c_str();
  open.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_DONTADDTORECENT |
               OFN_NOCHANGEDIR;
  // comdlg32 and all it loads are for this dialog alone: loaded when it is first asked for, so
  // that the window starts without them.
  static const HMODULE dialogs = platform::KeepSystemLibrary(L"comdlg32.dll");
  using OpenFn = BOOL(WINAPI*)(OPENFILENAMEW*);
  const auto getOpenFileName = dialogs ? reinterpret_cast<OpenFn>(reinterpret_cast<void*>(
                                             GetProcAddress(dialogs, "GetOpenFileNameW")))
                                       : nullptr;
  if (!getOpenFileName || !getOpenFileName(&open)) return std::nullopt;
  return std::wstring(file.c_str());
}

}  // namespace

void EditorWindow::Browse(bool forDefault) {
  const std::optional<std::wstring> file = AskForSaver(window_, lang_, BrowseFolder(path_));
  if (!file) return;
  const AnsiPath ansi =
      AnsiPathFor(platform::WideToUtf8(*file), platform::Utf8ToAnsiExact, platform::ShortPathUtf8);
  if (ansi.failure) {
    Box(Wide(Describe(lang_, *ansi.failure)), MB_OK | MB_ICONWARNING);
    return;
  }
  if (!IsProgram(ansi.path)) return;
  AddSaver(ansi.path);
  Edit(forDefault, FieldEdit::File(ansi.path));
}

// Whether the file is a program Windows can start, by its first bytes; when it is not (an empty
// file, a text), says so and it is not used.
bool EditorWindow::IsProgram(const std::string& ansi) {
  const std::wstring path = platform::AnsiToWide(ansi);
  std::string head(kProgramHeadBytes, '\0');
  DWORD read = 0;
  platform::UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
  // A file that cannot be read is left to the system, which says why when it is started.
  if (!file.Valid()) return true;
  const BOOL ok =
      ReadFile(file.Get(), head.data(), static_cast<DWORD>(head.size()), &read, nullptr);
  file.Reset();
  if (!ok) return true;
  head.resize(read);
  const ProgramHead verdict = ExamineProgramHead(head);
  if (verdict == ProgramHead::Program) return true;
  Box(Wide(DescribeProgramHead(lang_, verdict, platform::AnsiToUtf8(ansi))),
      MB_OK | MB_ICONWARNING);
  return false;
}

void EditorWindow::RunSaver(const char* option) {
  const EntryFields fields = model_->SelectionFields();
  if (fields.file.empty()) {
    Box(SayWide(lang_, EditText::EditNoSaverChosen), MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!IsProgram(fields.file)) return;
  std::wstring command = L"\"" + platform::AnsiToWide(fields.file) + L"\" " + Wide(option);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    const DWORD error = GetLastError();
    const std::string file = platform::AnsiToUtf8(fields.file);
    // A file that is no program (an empty one, say) is said plainly.
    Box(error == ERROR_BAD_EXE_FORMAT
            ? Wide(DescribeProgramHead(lang_, ProgramHead::NoProgram, file))
            : SayWide(lang_, EditText::EditCannotStartSaver, {file, Reason(lang_, error, file)}),
        MB_OK | MB_ICONWARNING);
    return;
  }
  // The saver runs on its own: its handles are closed at once.
  const platform::UniqueProcess closed(started);
}

// The save as the model's steps: each question asked, the file written or read again, until the
// model says it is done.
bool EditorWindow::Save() {
  // A schedule this user may not save over is refused before any question, with the sentence the
  // window said when it opened; asked again, since a read-only file's owner may clear it meanwhile.
  if (const std::string notice = ScheduleAccessNotice(lang_, path_); !notice.empty()) {
    ShowStatus(Wide(notice));
    Box(Wide(notice), MB_OK | MB_ICONWARNING);
    return false;
  }
  SaveStep step = model_->BeginSave();
  for (;;) {
    switch (step.action) {
      case SaveAction::AskConversion:
      case SaveAction::AskRemovedCopies:
      case SaveAction::AskDropEdits:
        step = model_->Answer(Box(Wide(step.text), MB_OKCANCEL | MB_ICONINFORMATION) == IDOK);
        break;
      case SaveAction::AskChangedOnDisk:
        step = model_->AnswerChangedOnDisk(AskChangedOnDisk(step.text));
        break;
      case SaveAction::Write: {
        const std::optional<platform::SaveFailure> failure =
            platform::SaveFile(path_, model_->Bytes(), model_->OpenedStamp(), step.overwrite);
        const std::string reason =
            failure ? Reason(lang_, failure->error, pathUtf8_) : std::string();
        step = model_->Written(failure, failure ? std::nullopt : platform::StampOf(path_), reason);
        break;
      }
      case SaveAction::Reload: {
        const std::optional<platform::FileStamp> stamp = platform::StampOf(path_);
        step = model_->Reloaded(stamp ? platform::ReadWholeFileWide(path_) : std::nullopt, stamp);
        break;
      }
      case SaveAction::Refuse:
      case SaveAction::Failed:
        Refresh();
        Box(Wide(step.text),
            step.action == SaveAction::Failed ? MB_OK | MB_ICONERROR : MB_OK | MB_ICONWARNING);
        return false;
      case SaveAction::Done:
        Refresh();
        return true;
      case SaveAction::Reopened:
      case SaveAction::Cancelled:
        Refresh();
        return false;
    }
  }
}

// Reload, Overwrite or Cancel, each a button of its own (a task dialog, from the common controls
// the manifest asks for); where there is none, Yes, No and Cancel, which the text then names.
ChangedAnswer EditorWindow::AskChangedOnDisk(const std::string& text) const {
  constexpr int kReload = 101;
  constexpr int kOverwrite = 102;
  using TaskDialogFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
  const HMODULE common = GetModuleHandleW(L"comctl32.dll");
  const auto taskDialog = common ? reinterpret_cast<TaskDialogFn>(reinterpret_cast<void*>(
                                       GetProcAddress(common, "TaskDialogIndirect")))
                                 : nullptr;
  int pressed = IDCANCEL;
  if (taskDialog) {
    const std::wstring content = Wide(text);
    const std::wstring reload = SayWide(lang_, EditText::EditReload);
    const std::wstring overwrite = SayWide(lang_, EditText::EditOverwrite);
    const TASKDIALOG_BUTTON buttons[] = {{kReload, reload.c_str()},
                                         {kOverwrite, overwrite.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = window_;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    config.pszWindowTitle = L"SaverPlanEdit";
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = content.c_str();
    config.cButtons = 2;
    config.pButtons = buttons;
    config.nDefaultButton = IDCANCEL;
    if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) pressed = IDCANCEL;
  } else {
    const int answer = Box(Wide(text) + SayWide(lang_, EditText::EditChangedYesNo),
                           MB_YESNOCANCEL | MB_ICONWARNING);
    pressed = answer == IDYES ? kReload : answer == IDNO ? kOverwrite : IDCANCEL;
  }
  return pressed == kReload      ? ChangedAnswer::Reload
         : pressed == kOverwrite ? ChangedAnswer::Overwrite
                                 : ChangedAnswer::Cancel;
}

namespace {

// A job for a thread of its own: the text `work` gives is posted to `window` as `message`.
template <class Work>
struct Job {
  HWND window;
  UINT message;
  Work work;
};

template <class Work>
DWORD WINAPI RunJob(void* parameter) {
  const std::unique_ptr<Job<Work>> job(static_cast<Job<Work>*>(parameter));
  auto text = std::make_unique<std::wstring>();
  try {
    *text = job->work();
  } catch (const std::exception& failure) {
    *text = Wide(failure.what());
  }
  if (PostMessageW(job->window, job->message, 0, reinterpret_cast<LPARAM>(text.get())))
    text.release();  // the window owns it now
  return 0;
}

// Runs `work` on a thread of its own, which posts `message` with the text it gives to `window`:
// Task Scheduler and SaverPlan.exe take seconds, and the window answers the user meanwhile.
template <class Work>
bool OnThread(HWND window, UINT message, Work work) {
  auto job = std::make_unique<Job<Work>>(Job<Work>{window, message, std::move(work)});
  const platform::UniqueHandle thread(
      CreateThread(nullptr, 0, RunJob<Work>, job.get(), 0, nullptr));
  if (!thread.Valid()) return false;
  job.release();  // the thread owns it now
  return true;
}

// Runs the SaverPlan.exe beside this program and says whether the schedule is now in effect, as
// SaverPlanCheck says it.
std::wstring Apply(words::Lang lang, const std::string& scheduleAnsi) {
  const std::wstring saverPlan = platform::BesideModule(L"SaverPlan.exe");
  std::wstring command = L"\"" + saverPlan + L"\"";
  const std::wstring folder = platform::ModuleFolderWide();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(saverPlan.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &started))
    return SayWide(lang, EditText::EditSaverPlanNotStarted, {Reason(lang, GetLastError())});
  {
    const platform::UniqueProcess run(started);
    WaitForSingleObject(run.process.Get(), 60000);
  }
  std::wstring text = SayWide(lang, EditText::EditAppliedHeading);
  try {
    platform::WinSystem system;
    const analysis::RealInputs inputs = analysis::GatherRealInputs(
        system, analysis::Part::Clock | analysis::Part::Policies | analysis::Part::SettingsNow);
    analysis::CheckRequest request = analysis::RequestFor(inputs, scheduleAnsi);
    // Said right under "SaverPlan.exe has run": that it may not have run is no reason.
    request.saverPlanJustRan = true;
    const analysis::Report report = analysis::CheckSchedule(system, request);
    for (const words::StatusLine& line : words::EffectLines(lang, report))
      text +=
          L"\r\n" + std::wstring(static_cast<std::size_t>(line.level) * 2, L' ') + Wide(line.text);
  } catch (const analysis::CannotCheck& failure) {
    text += L"\r\n" + Wide(words::CannotCheckSentence(lang, failure));
  } catch (const platform::Failure& failure) {
    text += L"\r\n" + Wide(failure.Message());
  }
  return text;
}

// The task in one line, as Task Scheduler tells it now.
std::wstring AskTaskLine(words::Lang lang) {
  platform::WinSystem system;
  const analysis::RealInputs inputs = analysis::GatherRealInputs(system, analysis::Part::Task);
  return Wide(TaskLine(lang, inputs.task, inputs.taskHistory));
}

}  // namespace

// Saves, then runs SaverPlan.exe on a thread of its own; "Applying..." is shown meanwhile, and the
// button waits for the answer.
void EditorWindow::SaveAndApply() {
  if (!Save()) return;
  const std::wstring saverPlan = platform::BesideModule(L"SaverPlan.exe");
  const DWORD attributes = GetFileAttributesW(saverPlan.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ShowStatus(SayWide(lang_, EditText::EditNoSaverPlan, {platform::WideToUtf8(saverPlan)}));
    return;
  }
  ShowStatus(SayWide(lang_, EditText::EditApplying));
  UpdateWindow(GetDlgItem(window_, ids::kStatus));
  const std::string schedule = pathAnsi_;
  const words::Lang lang = lang_;
  if (OnThread(window_, kApplied, [lang, schedule] { return Apply(lang, schedule); }))
    EnableWindow(GetDlgItem(window_, ids::kSaveApply), FALSE);
  else
    ShowStatus(Apply(lang, schedule));
}

void EditorWindow::Answered(UINT message, LPARAM text) {
  const std::unique_ptr<std::wstring> said(reinterpret_cast<std::wstring*>(text));
  if (message == kTaskAnswered) {
    SetDlgItemTextW(window_, ids::kTask, said->c_str());
    Layout();  // the task's line may need more lines, or fewer
    return;
  }
  ShowStatus(*said);
  const HWND button = GetDlgItem(window_, ids::kSaveApply);
  const bool focusLost = GetFocus() == nullptr;  // the button had it when it was disabled
  EnableWindow(button, TRUE);
  if (focusLost) SetFocus(button);
}

// Task Scheduler is asked on a thread of its own (COM takes a third of a second to load under
// Wine, and the service may take longer to answer).
void EditorWindow::RefreshTask() {
  const words::Lang lang = lang_;
  if (!OnThread(window_, kTaskAnswered, [lang] { return AskTaskLine(lang); })) {
    SetDlgItemTextW(window_, ids::kTask, AskTaskLine(lang).c_str());
    Layout();
  }
}

// Registers the task for the SaverPlan.exe beside this program, as SaverPlanCheck /install-task
// does, then shows it as Task Scheduler now has it.
void EditorWindow::RegisterTask() {
  const analysis::BesideTask task = analysis::InstallTaskBeside();
  if (!task.found) {
    ShowStatus(SayWide(lang_, EditText::EditTaskNoSaverPlan, {task.program}));
    return;
  }
  ShowStatus(task.result.Ok()
                 ? SayWide(lang_, words::Text::TaskInstalled, {task.program})
                 : SayWide(lang_, EditText::EditTaskNotRegistered,
                           {words::CodeReason(lang_, task.result.code, task.result.text)}));
  RefreshTask();
}

// Removes the task once the user agrees, with the call the package's /quiet /remove-task makes.
void EditorWindow::RemoveTask() {
  if (Box(SayWide(lang_, EditText::EditAskRemoveTask),
          MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
    return;
  const analysis::TaskResult result = analysis::RemoveTask();
  ShowStatus(!result.Ok()       ? SayWide(lang_, EditText::EditTaskNotRemoved,
                                          {words::CodeReason(lang_, result.code, result.text)})
             : result.code == 0 ? SayWide(lang_, EditText::EditTaskRemoved)
                                : SayWide(lang_, EditText::EditTaskNoneToRemove));
  RefreshTask();
}

bool EditorWindow::MayClose() {
  if (!model_->Dirty()) return true;
  switch (
      Box(SayWide(lang_, EditText::EditAskSave, {pathUtf8_}), MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
      return Save();
    case IDNO:
      return true;
    default:
      return false;
  }
}

}  // namespace edit

// SaverPlanEdit's part of the catalogue (words/TextCatalogue.h says how a row is written and which
// words it uses): its document, its window and a schedule the user may not write. Included only
// by edit/EditTexts.h and edit/EditTexts.cpp.
// ---- A schedule the user may not write (edit/ScheduleAccess). {1} the schedule's path.
SP_TEXT(EditScheduleManaged,
        "{1} is managed for this PC and is read-only for you: changes made here cannot be saved "
        "over it. Ask whoever manages this PC to change the schedule.",
        "{1} はこの PC の管理者が管理しているため、読み取り専用です。ここで変更しても上書き保存で"
        "きません。スケジュールの変更は、この PC の管理者に依頼してください。")
SP_TEXT(EditScheduleReadOnlyFile,
        "{1} is a read-only file: changes made here cannot be saved over it. To edit it, clear "
        "Read-only in the file's Properties.",
        "{1} は読み取り専用のファイルです。ここで変更しても上書き保存できません。編集するには、"
        "ファイルの [プロパティ] で [読み取り専用] をオフにしてください。")

// ---- The editor's document (edit/DocumentTexts)
// {1} the line number.
SP_TEXT(EditInvalidUtf8,
        "The file begins with a UTF-8 byte-order mark, but line {1} is not UTF-8, so it cannot be "
        "opened.",
        "ファイルは UTF-8 の BOM で始まっていますが、{1} 行目が UTF-8 "
        "ではないため、開くことができません。")
SP_TEXT(EditInvalidUtf16,
        "The file is saved as UTF-16, but line {1} ends in half a character, so it cannot be "
        "opened.",
        "ファイルは UTF-16 で保存されていますが、{1} 行目が文字の途中で終わっているため、開くこと"
        "ができません。")
// {1} the line number, {2} the line.
SP_TEXT(EditLineNotInCodePage,
        "Line {1} holds a character that the ANSI code page of this PC cannot hold, so SaverPlan "
        "could never read it as written: {2}",
        "{1} 行目には、この PC の ANSI コード ページで表せない文字が含まれているため、SaverPlan "
        "は書かれたとおりに読み込むことができません: {2}")
SP_TEXT(EditEmptyPath, "No screen-saver file is chosen.",
        "スクリーン セーバーのファイルが選ばれていません。")
// {1} the file name.
SP_TEXT(EditPathHasLineBreak,
        "The file name {1} holds a line break, which cannot stand in a line of the schedule.",
        "ファイル名 {1} には改行が含まれているため、スケジュールの 1 行に書くことができません。")
SP_TEXT(EditPathHasZeroByte,
        "The file name {1} holds a zero byte, which would end the text that SaverPlan reads.",
        "ファイル名 {1} にはゼロ バイトが含まれているため、SaverPlan "
        "が読み込むテキストがそこで終わってしまいます。")
SP_TEXT(EditPathEndsInLeadByte,
        "The file name {1} ends in half of a double-byte character, so SaverPlan could not read it "
        "back.",
        "ファイル名 {1} は 2 バイト文字の途中で終わっているため、SaverPlan "
        "は正しく読み込むことができません。")
// {1} the key.
SP_TEXT(EditNotADay,
        "{1} is no day of the year: a day is written as its month and day in four digits, such as "
        "0704 for 4 July.",
        "{1} は日付ではありません。日付は月と日の 4 桁で書きます (7月4日なら 0704)。")
// {1} the path.
SP_TEXT(EditPathNotInCodePage,
        "The path {1} holds characters that the ANSI code page of this PC cannot hold, and it has "
        "no short name that can, so SaverPlan could not open it. Move the file to a folder whose "
        "path has only such characters.",
        "パス {1} には、この PC の ANSI コード ページで表せない文字が含まれており、表せる短い名前"
        "もないため、SaverPlan はこのファイルを開けません。ファイルを、パスにそのような文字を含ま"
        "ないフォルダーに移動してください。")
// {1} the line number, {2} the key, {3} the line.
SP_TEXT(EditRemovedCopy,
        "Line {1} set {2} too, but SaverPlan never read it, as a later line sets it again; it is "
        "removed: {3}",
        "{1} 行目も {2} を設定していましたが、後の行で再び設定されているため SaverPlan "
        "は読み込んでいませんでした。この行は削除されます: {3}")
SP_TEXT(EditConvertedUtf8,
        "The file was saved as UTF-8. It will be saved as ANSI text, the form SaverPlan reads.",
        "ファイルは UTF-8 で保存されていました。SaverPlan が読み込む形式である ANSI "
        "テキストで保存します。")
SP_TEXT(EditConvertedUtf8WithMark,
        "The file was saved as UTF-8 with a byte-order mark. It will be saved as ANSI text, the "
        "form SaverPlan reads.",
        "ファイルは BOM 付きの UTF-8 で保存されていました。SaverPlan が読み込む形式である ANSI "
        "テキストで保存します。")
SP_TEXT(EditConvertedUtf16,
        "The file was saved as UTF-16. It will be saved as ANSI text, the form SaverPlan reads.",
        "ファイルは UTF-16 で保存されていました。SaverPlan が読み込む形式である ANSI "
        "テキストで保存します。")
// {1} the schedule's path.
SP_TEXT(EditSaveChangedOnDisk,
        "{1} was changed by another program after it was opened here. Save again to overwrite "
        "those changes, or open the file again to see them.",
        "{1} は、ここで開いた後に別のプログラムによって変更されました。その変更を上書きするには"
        "もう一度保存してください。変更を確認するには、ファイルを開き直してください。")
// {1} the schedule's path, {2} the system's reason.
SP_TEXT(EditSaveCannotWrite,
        "The schedule cannot be saved: no new file can be written in the folder of {1} ({2}). The "
        "file is unchanged.",
        "スケジュールを保存できません: {1} のフォルダーに新しいファイルを書き込めません ({2})。"
        "ファイルは変更されていません。")
SP_TEXT(EditSaveCannotReplace,
        "The schedule cannot be saved: {1} cannot be replaced ({2}). It may be read-only or open "
        "in another program. The file is unchanged.",
        "スケジュールを保存できません: {1} を置き換えられません ({2})。読み取り専用か、別のプログ"
        "ラムで開かれている可能性があります。ファイルは変更されていません。")

// ---- SaverPlanEdit's window (edit/main_win). Mnemonics as Windows writes them: "&S" in English,
// "(&S)" after the Japanese words.
// {1} the schedule's file name; {2} "*" when there are unsaved changes.
SP_TEXT(EditTitle, "{2}{1} - SaverPlanEdit", "{2}{1} - SaverPlanEdit (スケジュールの編集)")
SP_TEXT(EditYear, "&Year (click a day; Shift or Ctrl for more):",
        "カレンダー(&Y) (日をクリック。Shift または Ctrl で複数選択):")
// A day of the year as a screen reader says it: {1} the date, {2} what applies ("Snow, 5
// minutes, on"): {1} the saver's name, {2} the wait, {3} on or off, then the notes after them.
SP_TEXT(EditDayName, "{1}: {2}", "{1}: {2}")
SP_TEXT(EditDaySaver, "{1}, {2}, {3}", "{1}、{2}、{3}")
SP_TEXT(EditDayMinutes, "{1} minutes", "{1} 分")
SP_TEXT(EditDaySeconds, "{1} seconds", "{1} 秒")
SP_TEXT(EditDayOn, "on", "オン")
// A day where nothing applies, as the checker says it: SaverPlan leaves the settings as they are.
SP_TEXT(EditDayNoSaver, "nothing applies; SaverPlan changes nothing on this day",
        "何も適用されません。この日は SaverPlan は何も変更しません")
SP_TEXT(EditDaySecure, "; logon screen on resume", "、[再開時にログオン画面に戻る] はオン")
SP_TEXT(EditDayByDefault, "; by the default entry", "、既定のエントリ")
SP_TEXT(EditDayUnusable, "; its own entry cannot be used", "、その日のエントリは使用できません")
SP_TEXT(EditNewSchedule, "(new schedule)", "(新しいスケジュール)")
// {1} the days selected, as "4 July" or "1 March to 5 March" or "3 days".
SP_TEXT(EditSelectedDays, "Entry of the day: {1}", "その日のエントリ: {1}")
SP_TEXT(EditDayRange, "{1} to {2}", "{1}～{2}")
SP_TEXT(EditDayCount, "{1} days", "{1} 日分")
SP_TEXT(EditDayOwn, "This day has its own entry.", "この日にはその日のエントリがあります。")
SP_TEXT(EditDayDefault, "This day uses the default entry. Change a field to give it its own.",
        "この日は既定のエントリを使います。項目を変更すると、その日のエントリになります。")
// A day with no entry of its own while the default entry does not apply.
SP_TEXT(EditDayNothing,
        "Nothing applies on this day: SaverPlan changes nothing, so the screen saver last set "
        "stays. Change a field to give it its own entry, or use the default entry.",
        "この日は何も適用されません。SaverPlan は何も変更しないため、最後に設定されたスクリーン "
        "セーバーのままです。項目を変更してその日のエントリにするか、既定のエントリを使ってくださ"
        "い。")
// {1} the number of days selected.
SP_TEXT(EditDaysNothing,
        "Nothing applies on these {1} days: SaverPlan changes nothing, so the screen saver last "
        "set stays. Change a field to give them their own entry, or use the default entry.",
        "この {1} 日は何も適用されません。SaverPlan は何も変更しないため、最後に設定されたスク"
        "リーン セーバーのままです。項目を変更してその日のエントリにするか、既定のエントリを使って"
        "ください。")
// The status of a schedule with no file yet: where to begin.
SP_TEXT(EditStartNew,
        "A new schedule: choose a screen saver for the default entry below to use it on every "
        "day, or select days in the year and choose one for them. Then save (Ctrl+S).",
        "新しいスケジュールです。下の既定のエントリでスクリーン セーバーを選ぶとすべての日に使われ"
        "ます。カレンダーで日を選んで設定することもできます。その後、保存 (Ctrl+S) します。")
// A default entry set while it was off is switched on by the same edit.
SP_TEXT(EditDefaultSwitchedOn,
        "The default entry is now used on every day without an entry of its own. To turn it off, "
        "clear \"Use the default entry\".",
        "既定のエントリは、その日のエントリがないすべての日に使われるようになりました。無効にする"
        "には、[既定のエントリを使う] をオフにしてください。")
// Minutes typed outside the range: {1} as typed, {2} and {3} the least and the most, {4} the wait
// kept ("10 minutes").
SP_TEXT(EditMinutesOutOfRange,
        "The wait must be from {2} to {3} minutes: {1} is not set, and the wait stays {4}.",
        "待ち時間は {2}～{3} 分で指定してください。{1} は設定されず、待ち時間は {4} のままです。")
// {4} of EditMinutesOutOfRange for days whose waits differ.
SP_TEXT(EditMinutesKeptMixed, "as each day has it", "各日の設定")
SP_TEXT(EditScreenSaver, "Scree&n saver:", "スクリーン セーバー(&N):")
SP_TEXT(EditDefaultScreenSaver, "S&creen saver:", "スクリーン セーバー(&C):")
SP_TEXT(EditBrowse, "&Browse...", "参照(&B)...")
SP_TEXT(EditDefaultBrowse, "Bro&wse...", "参照(&W)...")
SP_TEXT(EditWait, "W&ait:", "待ち時間(&A):")
SP_TEXT(EditDefaultWait, "Wa&it:", "待ち時間(&I):")
SP_TEXT(EditMinutes, "minutes", "分")
// {1} the wait in seconds.
SP_TEXT(EditSecondsKept, "(kept as {1} seconds)", "({1} 秒のまま保持)")
SP_TEXT(EditOn, "Screen saver &on", "スクリーン セーバーを使う(&O)")
SP_TEXT(EditDefaultOn, "Screen saver on (d&efault)", "スクリーン セーバーを使う(&E)")
SP_TEXT(EditSecure, "On &resume, display logon screen", "再開時にログオン画面に戻る(&R)")
SP_TEXT(EditDefaultSecure, "On resume, display logon screen (de&fault)",
        "再開時にログオン画面に戻る(&F)")
SP_TEXT(EditPreview, "Pre&view", "プレビュー(&V)")
SP_TEXT(EditSettings, "Se&ttings...", "設定(&T)...")
SP_TEXT(EditRemove, "Back to the &default entry", "既定のエントリに戻す(&D)")
// The year's context menu; the window adds each item's key (Ctrl+C, Ctrl+V).
SP_TEXT(EditCopy, "&Copy", "コピー(&C)")
SP_TEXT(EditPaste, "&Paste", "貼り付け(&P)")
SP_TEXT(EditDefaultGroup, "Default entry (days without their own)",
        "既定のエントリ (その日のエントリがない日)")
SP_TEXT(EditDefaultEnabled, "&Use the default entry", "既定のエントリを使う(&U)")
SP_TEXT(EditFindings, "What SaverPlanChec&k finds in the schedule as it would be saved:",
        "保存されるスケジュールについて SaverPlanCheck が見つけた問題(&K):")
SP_TEXT(EditNoFindings, "No problems: SaverPlan reads this schedule as it is shown.",
        "問題はありません。SaverPlan はこのスケジュールを表示どおりに読み込みます。")
// A finding's fix as done in SaverPlanEdit, or that the window cannot mend it (edit/DocumentTexts).
SP_TEXT(EditFixChooseSaver,
        "Select the day in the year, then choose its screen saver in \"Screen saver\" or with "
        "\"Browse\": the window writes the file's full path.",
        "カレンダーでその日を選び、[スクリーン セーバー] の一覧か [参照] でスクリーン "
        "セーバーを選んでください。ファイルのフル パスが書き込まれます。")
SP_TEXT(
    EditFixEntryItems,
    "Select the day in the year, then set its screen saver and wait, or click \"Back to the "
    "default entry\": the window writes all four items as SaverPlan reads them.",
    "カレンダーでその日を選んでスクリーン セーバーと待ち時間を設定するか、[既定のエントリに戻す] "
    "をクリックしてください。4 つの項目が SaverPlan の読み込める形で書き込まれます。")
SP_TEXT(EditFixDefEnabled,
        "Tick or clear \"Use the default entry\": the window writes DefEnabled as 1 or 0, and Save "
        "removes any earlier copy of the line.",
        "[既定のエントリを使う] をオンまたはオフにしてください。DefEnabled が 1 か 0 "
        "で書き込まれ、同じキーの前の行は保存時に削除されます。")
SP_TEXT(EditFixDuplicateKey,
        "Select the day in the year and change any of its fields: Save then removes the earlier "
        "line, which SaverPlan never reads.",
        "カレンダーでその日を選び、いずれかの項目を変更してください。保存すると、SaverPlan "
        "が読み込まない前の行が削除されます。")
SP_TEXT(EditFixDefaultSaver,
        "In \"Default entry\", choose the screen saver in \"Screen saver\" or with \"Browse\": the "
        "window writes the file's full path.",
        "[既定のエントリ (その日のエントリがない日)] の [スクリーン セーバー] の一覧か [参照] "
        "で、スクリーン セーバーを選んでください。ファイルのフル パスが書き込まれます。")
SP_TEXT(EditFixDefaultItems,
        "In \"Default entry\", set the screen saver and wait as you want them: the window writes "
        "all four items as SaverPlan reads them, and Save removes any earlier copy of the line.",
        "[既定のエントリ (その日のエントリがない日)] でスクリーン "
        "セーバーと待ち時間を設定してください。4 つの項目が SaverPlan "
        "の読み込める形で書き込まれ、同じキーの前の行は保存時に削除されます。")
SP_TEXT(EditFixWait,
        "Select the day in the year, then set \"Wait\" in minutes (1 to 9999); where the finding "
        "is about the logon screen, tick or clear \"On resume, display logon screen\".",
        "カレンダーでその日を選び、[待ち時間] を分単位 (1 ～ 9999) "
        "で設定してください。ログオン画面についての問題であれば、[再開時にログオン画面に戻る] "
        "をオンまたはオフにしてください。")
SP_TEXT(EditFixDefaultWait,
        "In \"Default entry\", set \"Wait\" in minutes (1 to 9999); where the finding is about the "
        "logon screen, tick or clear \"On resume, display logon screen (default)\".",
        "[既定のエントリ (その日のエントリがない日)] で [待ち時間] を分単位 (1 ～ 9999) "
        "で設定してください。ログオン画面についての問題であれば、[再開時にログオン画面に戻る] "
        "をオンまたはオフにしてください。")
SP_TEXT(
    EditFixSaveConverts,
    "Click \"Save\": the window saves the file as ANSI text, the form SaverPlan reads.",
    "[保存] をクリックしてください。SaverPlan が読み込む形式である ANSI テキストで保存されます。")
SP_TEXT(EditFixPolicy, "A policy cannot be changed in this window: ask whoever manages this PC.",
        "ポリシーはこのウィンドウでは変更できません。この PC の管理者に問い合わせてください。")
SP_TEXT(
    EditFixCannotMend,
    "SaverPlanEdit cannot change this line and leaves it as it is. What you set in this window is "
    "written where SaverPlan reads it: set here the days this line was meant for.",
    "SaverPlanEdit "
    "はこの行を変更できないため、そのまま残します。このウィンドウで設定した内容は、SaverPlan "
    "が読み込む位置に書き込まれます。この行で設定するつもりだった日は、ここで設定してください。")
SP_TEXT(EditFindingNoLine, "{1} Fix: {2}", "{1} 対処: {2}")
SP_TEXT(EditFinding, "Line {1} of the file: {2}", "ファイルの {1} 行目: {2}")
// A finding on the line of a day: {1} the day ("4 July"), {2} the finding.
SP_TEXT(EditFindingDay, "{1}: {2}", "{1}: {2}")
// A finding on the default entry's lines (DefScr, DefEnabled): {1} the finding.
SP_TEXT(EditFindingDefault, "Default entry: {1}", "既定のエントリ: {1}")
SP_TEXT(EditSave, "&Save", "保存(&S)")
SP_TEXT(EditSaveApply, "Save and a&pply now", "保存して今すぐ適用(&P)")
SP_TEXT(EditClose, "Close", "閉じる")
// {1} the savers by their letters: "A = Snow (300 s),  B = Plain (600 s)".
SP_TEXT(EditSaverLegend, "Screen savers: {1}", "スクリーン セーバー: {1}")
SP_TEXT(EditLegendDated,
        "Full colour: the day's own entry. Light: the default entry. Grey: nothing applies "
        "(SaverPlan changes nothing). Hatched: off. Red outline and !: unusable entry. Black "
        "outline: today.",
        "濃い色: その日のエントリ。薄い色: 既定のエントリ。灰色: 何も適用されません (SaverPlan は"
        "何も変更しません)。斜線: オフ。赤枠と !: 使用できないエントリ。黒枠: 今日。")
// {1} the schedule's path.
SP_TEXT(EditAskSave, "Do you want to save the changes to {1}?", "{1} への変更を保存しますか?")
SP_TEXT(EditAskOverwrite,
        "{1} was changed by another program after it was opened here. Overwrite those changes?",
        "{1} は、ここで開いた後に別のプログラムによって変更されました。その変更を上書きしますか?")
SP_TEXT(EditSaved, "Saved {1}.", "{1} を保存しました。")
// {1} the schedule's path, {2} why it could not be opened.
SP_TEXT(EditOpenFailed,
        "{1} cannot be opened for editing: {2} It is shown empty, and it is not saved over.",
        "{1} を編集のために開けません: {2} 空のスケジュールを表示します。このファイルには上書き保"
        "存しません。")
SP_TEXT(EditNotSavedOverUnopened,
        "This file could not be opened for editing, so it is not saved over. Correct it in a text "
        "editor, or check it with SaverPlanCheck.",
        "このファイルは編集のために開けなかったため、上書き保存しません。テキスト エディターで修正"
        "するか、SaverPlanCheck で確認してください。")
// {1} the path of SaverPlan.exe.
SP_TEXT(EditNoSaverPlan, "The schedule is saved, but {1} was not found.",
        "スケジュールは保存しましたが、{1} が見つかりません。")
// {1} the system's reason.
SP_TEXT(EditSaverPlanNotStarted,
        "The schedule is saved, but SaverPlan.exe could not be started: {1}",
        "スケジュールは保存しましたが、SaverPlan.exe を起動できません: {1}")
SP_TEXT(EditApplying, "Saved. Applying: SaverPlan.exe is running...",
        "保存しました。適用しています: SaverPlan.exe を実行中...")
SP_TEXT(EditAppliedHeading, "SaverPlan.exe has run. As SaverPlanCheck sees it now:",
        "SaverPlan.exe を実行しました。SaverPlanCheck による現在の状態:")
// The task "SaverPlan" in SaverPlanEdit's window: its state in one line, the button, and what
// registering it gave. {1} the path of SaverPlan.exe.
SP_TEXT(
    EditTaskMissing,
    "Task \"SaverPlan\": not registered. Register it to keep SaverPlan current after midnight "
    "and sleep.",
    "タスク \"SaverPlan\": 登録されていません。登録すると、午前 0 時を過ぎたときやスリープからの"
    "再開時にも SaverPlan が設定を更新します。")
SP_TEXT(EditRegisterTask, "Re&gister the task", "タスクを登録(&G)")
SP_TEXT(EditRemoveTask, "Re&move the task", "タスクを削除(&M)")
SP_TEXT(EditAskRemoveTask,
        "Remove the task \"SaverPlan\"? SaverPlan then no longer sets the screen saver at logon, "
        "after midnight or on resume, until the task is registered again.",
        "タスク \"SaverPlan\" を削除しますか? 削除すると、再び登録するまで、ログオン時、午前 0 時"
        "を過ぎたとき、スリープからの再開時に SaverPlan はスクリーン セーバーを設定しません。")
SP_TEXT(EditTaskRemoved, "The task \"SaverPlan\" is removed.",
        "タスク \"SaverPlan\" を削除しました。")
SP_TEXT(EditTaskNoneToRemove, "There is no task \"SaverPlan\"; nothing was removed.",
        "タスク \"SaverPlan\" はありません。何も削除していません。")
// {1} why (the system's text).
SP_TEXT(EditTaskNotRemoved, "The task \"SaverPlan\" was not removed: {1}",
        "タスク \"SaverPlan\" を削除できませんでした: {1}")
// Said at open when another SaverPlanEdit has the same schedule open.
SP_TEXT(EditOpenElsewhere,
        "This schedule is also open in another SaverPlanEdit window. Saving here and there "
        "overwrites each other's changes; SaverPlanEdit asks before it does.",
        "このスケジュールは別の SaverPlanEdit ウィンドウでも開かれています。両方で保存すると互いの"
        "変更を上書きします。上書きする前に SaverPlanEdit が確認します。")
// After the file's name in the title of a schedule this user may not save over.
SP_TEXT(EditReadOnlyTitle, "(read-only)", "(読み取り専用)")
SP_TEXT(EditTaskNoSaverPlan,
        "The task was not registered: {1} was not found. Keep SaverPlanEdit.exe beside "
        "SaverPlan.exe.",
        "タスクを登録できませんでした: {1} が見つかりません。SaverPlanEdit.exe を SaverPlan.exe と"
        "同じフォルダーに置いてください。")
// {1} the system's reason.
SP_TEXT(EditTaskNotRegistered, "The task \"SaverPlan\" was not registered: {1}",
        "タスク \"SaverPlan\" を登録できませんでした: {1}")
SP_TEXT(EditFilter, "Screen savers (*.scr)", "スクリーン セーバー (*.scr)")
SP_TEXT(EditAllFiles, "All files (*.*)", "すべてのファイル (*.*)")
// {1} the saver's path, {2} the system's reason.
SP_TEXT(EditCannotStartSaver, "{1} could not be started: {2}", "{1} を起動できません: {2}")
// A system error that has no text of its own: {1} its code.
SP_TEXT(EditSystemError, "error {1}", "エラー {1}")
SP_TEXT(EditNoSaverChosen, "Choose a screen saver first.",
        "先にスクリーン セーバーを選んでください。")
// The days selected and their own entries, when more than one is selected. {1} the days with their
// own entry, {2} the days selected; with one number, {1} the days selected.
SP_TEXT(EditDaysAllOwn, "All {1} days have their own entry.",
        "{1} 日すべてにその日のエントリがあります。")
SP_TEXT(
    EditDaysNoneOwn, "These {1} days use the default entry. Change a field to give them their own.",
    "この {1} 日は既定のエントリを使います。項目を変更すると、それぞれその日のエントリになります。")
SP_TEXT(EditDaysSomeOwn,
        "{1} of these {2} days have their own entry. A field you change is changed on every day; "
        "the other fields stay as each day has them.",
        "選んだ {2} 日のうち {1} "
        "日にはその日のエントリがあります。変更した項目だけがすべての日で変わり、ほかの項目はそれぞ"
        "れの日のまま残ります。")
// A field whose value differs between the days selected.
SP_TEXT(EditFieldMixed, "(mixed)", "(混在)")
// Giving days back to the default entry. {1} the number of days (2 or more).
SP_TEXT(EditReturnedOne, "1 day now uses the default entry.", "1 日を既定のエントリに戻しました。")
SP_TEXT(EditReturnedMany, "{1} days now use the default entry.",
        "{1} 日を既定のエントリに戻しました。")
SP_TEXT(EditReturnedNone, "These days use the default entry already; nothing was changed.",
        "これらの日は既に既定のエントリを使っています。変更はありません。")
// The legend of the year. {1} the saver's letter, {2} its name, {3} its wait (ShortMinutes, or
// ShortSeconds when it is no whole number of minutes), with "off" and "logon screen" added by
// EditLegendAnd where they apply, so that two savers of one file read apart.
SP_TEXT(EditLegendSaver, "{1} = {2} ({3})", "{1} = {2} ({3})")
SP_TEXT(EditLegendAnd, "{1}, {2}", "{1}、{2}")
SP_TEXT(EditLegendSecure, "logon screen", "ログオン画面")
// A saver file's tooltip in the legend: {1} its name, {2} its path, {3} its days in the year, {4}
// its usual wait (ShortMinutes or ShortSeconds).
SP_TEXT(EditLegendTip, "{1}\n{2}\n{3} days; usual wait {4}", "{1}\n{2}\n{3} 日、通常の待ち時間 {4}")
// What the marks in a day's cell mean.
SP_TEXT(
    EditLegendMarks,
    "Marks in a day: dot at the lower left = logon screen on resume; corner at the upper left "
    "= a wait other than the saver's usual one; hatched = off.",
    "日のマーク: 左下の点 = [再開時にログオン画面に戻る]、左上の三角 = そのスクリーン セーバーの"
    "通常と異なる待ち時間、斜線 = オフ。")
// A day's tooltip: {1} the date, {2} the saver's name, {3} its path, {4} its wait with "off" and
// "logon screen" where they apply (EditLegendAnd), {5} EditDayTipOwn or EditDayTipDefault.
SP_TEXT(EditDayTip, "{1}\n{2}\n{3}\n{4}\n{5}", "{1}\n{2}\n{3}\n{4}\n{5}")
SP_TEXT(EditDayTipOwn, "Its own entry applies.", "その日のエントリが適用されます。")
SP_TEXT(EditDayTipDefault, "The default entry applies.", "既定のエントリが適用されます。")
SP_TEXT(EditDayTipUnusable, "Its own entry cannot be used.", "その日のエントリは使用できません。")
// Selects every day the default entry applies to.
SP_TEXT(EditSelectDefaultDays, "Select the default entry's days", "既定のエントリの日を選択")
// The legend as items drawn one by one: its heading, each saver as {1} its name and {2} its usual
// wait, and a saver's tooltip's last line, on what a click on it selects: {1} a number of days.
SP_TEXT(EditLegendHeading, "Screen savers:", "スクリーン セーバー:")
SP_TEXT(EditLegendItem, "{1} ({2})", "{1} ({2})")
SP_TEXT(EditLegendClickDefault, "Click to select the default entry's days ({1}).",
        "クリックすると、既定のエントリの {1} 日を選択します。")
SP_TEXT(EditLegendClickDays, "Click to select its days ({1}).",
        "クリックすると、この {1} 日を選択します。")
// The weekdays, Sunday first; a day's cell shows the first letter. {1} the year, near the year's
// heading: the weekdays shown are that year's, while the schedule's days come back every year.
SP_TEXT(EditWeekday0, "Sun", "日")
SP_TEXT(EditWeekday1, "Mon", "月")
SP_TEXT(EditWeekday2, "Tue", "火")
SP_TEXT(EditWeekday3, "Wed", "水")
SP_TEXT(EditWeekday4, "Thu", "木")
SP_TEXT(EditWeekday5, "Fri", "金")
SP_TEXT(EditWeekday6, "Sat", "土")
SP_TEXT(EditWeekdaysNote, "Weekdays of {1}; the schedule repeats every year.",
        "曜日は {1} 年のものです。スケジュールは毎年繰り返されます。")
// A day's tooltip's first line: {1} the date, {2} its weekday this year.
SP_TEXT(EditDayTipWeekday, "{1} ({2})", "{1} ({2})")
// 29 February's tooltip in a year that has none: {1} the year.
SP_TEXT(EditDayTipLeapOnly, "{1} has no 29 February: SaverPlan meets this day in leap years only.",
        "{1} 年には 2月29日がありません。SaverPlan がこの日を使うのはうるう年だけです。")
// {1} a number of minutes.
SP_TEXT(ShortMinutes, "{1} min", "{1} 分")
// Heads the findings while they are those of the file on disk: a file opened converted, or one
// that could not be opened for editing.
SP_TEXT(EditFindingsOnDisk,
        "Until you save, these are the findings for the file as it is saved on disk: SaverPlan "
        "reads that file, not the schedule shown here.",
        "保存するまでは、ディスクに保存されているファイルについての結果を表示します。SaverPlan "
        "が読み込むのはそのファイルで、ここに表示されているスケジュールではありません。")
// The file changed on disk since it was opened here. {1} the schedule's path.
SP_TEXT(EditAskChangedOnDisk,
        "{1} was changed by another program after it was opened here.\n\nReload: open it as it is "
        "on disk now; the changes made here are lost.\nOverwrite: save the schedule shown here "
        "over it.\nCancel: do not save.",
        "{1} は、ここで開いた後に別のプログラムによって変更されました。\n\n再読み込み: ディスク"
        "上の現在の内容で開き直します。ここでの変更は失われます。\n上書き: ここに表示されているス"
        "ケジュールで上書きします。\nキャンセル: 保存しません。")
SP_TEXT(EditReload, "&Reload", "再読み込み(&R)")
// Where the three buttons cannot be had, a message box's Yes and No stand for Reload and Overwrite.
SP_TEXT(EditChangedYesNo, "\n\nYes: Reload.  No: Overwrite.",
        "\n\nはい: 再読み込み  いいえ: 上書き")
SP_TEXT(EditOverwrite, "&Overwrite", "上書き(&O)")
SP_TEXT(EditAskDropEdits, "Reload {1} from disk? The changes made here will be lost.",
        "{1} をディスクから読み込み直しますか? ここでの変更は失われます。")
SP_TEXT(EditReloaded, "Reopened {1} as it is on disk.", "{1} をディスク上の内容で開き直しました。")
// A file chosen as a screen saver that Windows cannot start. {1} its path.
SP_TEXT(EditSaverEmpty, "{1} is an empty file, not a screen saver Windows can start.",
        "{1} は空のファイルです。Windows が起動できるスクリーン セーバーではありません。")
SP_TEXT(
    EditSaverNotAProgram, "{1} is not a program Windows can start, so it cannot be a screen saver.",
    "{1} は Windows が起動できるプログラムではないため、スクリーン セーバーとして使用できません。")

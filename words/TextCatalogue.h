// The shared part of the catalogue (words/Texts.h): SP_TEXT(id, English, Japanese), one row per
// text, the rows both programs say. Each program keeps its own rows in a part of its own, written
// the same way: SaverPlanCheck's in check/CheckTextCatalogue.h, SaverPlanEdit's in
// edit/EditTextCatalogue.h; each part is included only by its own Texts header and source, which
// define SP_TEXT. What follows holds for every part. Whole sentences only; {1} to {9} are filled
// by Fill and may stand anywhere in either language, but never inside parentheses where the value
// brings its own. Japanese follows Windows' own wording, in です・ます;
// file names, keys and values stay as written. One term per concept, as in README-ja.txt and
// Schedule.example-ja.txt: キー (a key), 日付のキー, その日のエントリ (the dated entry),
// 既定のエントリ, サンプル, 問題 and 対処 (a fix), スクリーン セーバー, 待ち時間,
// [再開時にログオン画面に戻る] (the secure item), スリープからの再開時 (never a bare 再開時),
// タスク スケジューラ, 前回の実行時刻 and 次回の実行時刻, ポリシー. 有効/無効 only for the default
// entry and the task; a schedule in effect is 反映済み, and 未反映 when not. Windows' controls
// stand in [ ]; a number before a counter or unit takes a blank (10 分, 4 つ), a date does not
// (7月4日). A guess is said as one (…可能性があります).

// ---- Dates and times (words/Dates, words/Settings)
SP_TEXT(MonthLong1, "January", "1月")
SP_TEXT(MonthLong2, "February", "2月")
SP_TEXT(MonthLong3, "March", "3月")
SP_TEXT(MonthLong4, "April", "4月")
SP_TEXT(MonthLong5, "May", "5月")
SP_TEXT(MonthLong6, "June", "6月")
SP_TEXT(MonthLong7, "July", "7月")
SP_TEXT(MonthLong8, "August", "8月")
SP_TEXT(MonthLong9, "September", "9月")
SP_TEXT(MonthLong10, "October", "10月")
SP_TEXT(MonthLong11, "November", "11月")
SP_TEXT(MonthLong12, "December", "12月")
SP_TEXT(MonthShort1, "Jan", "1月")
SP_TEXT(MonthShort2, "Feb", "2月")
SP_TEXT(MonthShort3, "Mar", "3月")
SP_TEXT(MonthShort4, "Apr", "4月")
SP_TEXT(MonthShort5, "May", "5月")
SP_TEXT(MonthShort6, "Jun", "6月")
SP_TEXT(MonthShort7, "Jul", "7月")
SP_TEXT(MonthShort8, "Aug", "8月")
SP_TEXT(MonthShort9, "Sep", "9月")
SP_TEXT(MonthShort10, "Oct", "10月")
SP_TEXT(MonthShort11, "Nov", "11月")
SP_TEXT(MonthShort12, "Dec", "12月")
// {1} the day of the month, {2} the month's long name: "4 July", "7月4日".
SP_TEXT(DateLong, "{1} {2}", "{2}{1}日")
// {1} the day of the month, {2} the month's short name: "Jul 4", "7月4日".
SP_TEXT(DateShort, "{2} {1}", "{2}{1}日")
// {1} a number of seconds.
SP_TEXT(SecondsOne, "1 second", "1 秒")
SP_TEXT(Seconds, "{1} seconds", "{1} 秒")
// {1} a number of seconds, {2} the same in whole minutes.
SP_TEXT(SecondsMinutes, "{1} seconds ({2} min)", "{1} 秒 ({2} 分)")
// {1} the time-out as the schedule gives it (0 or below), {2} the unsigned number Windows gets.
SP_TEXT(SecondsPassed, "{1} seconds (passed to Windows as {2})",
        "{1} 秒 (Windows には {2} として渡されます)")
// The short forms of the calendar and the page. {1} seconds, {2} whole minutes.
SP_TEXT(ShortSeconds, "{1} s", "{1} 秒")
SP_TEXT(ShortSecondsMinutes, "{1} s ({2} min)", "{1} 秒 ({2} 分)")
SP_TEXT(On, "on", "オン")
SP_TEXT(Off, "off", "オフ")
SP_TEXT(Yes, "yes", "はい")
SP_TEXT(No, "no", "いいえ")
SP_TEXT(NotSet, "not set", "未設定")

// ---- The task (words/Status, words/Texts)
// A system error that has no text of its own, after its code.
SP_TEXT(NoSystemText, "(no text)", "(説明なし)")
// {1} why Task Scheduler did not answer (the system's text).
SP_TEXT(TaskUnread, "Task \"SaverPlan\": cannot be read: {1}",
        "タスク \"SaverPlan\": 状態を取得できません: {1}")
SP_TEXT(
    TaskMissing,
    "Task \"SaverPlan\": not registered. Register it with \"Register the task\" in SaverPlanEdit "
    "(or .\\SaverPlanCheck.exe /install-task) to keep SaverPlan current after midnight and sleep.",
    "タスク \"SaverPlan\": 登録されていません。SaverPlanEdit の [タスクを登録] (または "
    ".\\SaverPlanCheck.exe /install-task) で登録すると、午前 0 "
    "時を過ぎたときやスリープからの再開時にも SaverPlan が設定を更新します。")
SP_TEXT(TaskNoProgram, "Task \"SaverPlan\": registered; the program it starts cannot be read.",
        "タスク \"SaverPlan\": 登録されています。起動するプログラムを取得できません。")
// {1} the program the task starts.
SP_TEXT(TaskProgram, "Task \"SaverPlan\": registered; it starts {1}.",
        "タスク \"SaverPlan\": 登録されています。{1} を起動します。")
// {1} a date and time.
SP_TEXT(NextRun, "Next run: {1}.", "次回の実行時刻: {1}")

// ---- In effect (words/Status, words/Settings)
SP_TEXT(InEffect, "In effect: the settings now are what SaverPlan writes for today.",
        "反映済み: 現在の設定は、SaverPlan が今日書き込む値と同じです。")
SP_TEXT(NotInEffectOne,
        "Not in effect: one setting now differs from what SaverPlan writes for today.",
        "未反映: 現在の設定のうち 1 つが、SaverPlan が今日書き込む値と異なります。")
// {1} the number of settings that differ (2 or more).
SP_TEXT(NotInEffectMany,
        "Not in effect: {1} settings now differ from what SaverPlan writes for today.",
        "未反映: 現在の設定のうち {1} つが、SaverPlan が今日書き込む値と異なります。")
SP_TEXT(LikelyReasons, "Likely reasons, the most likely first:", "考えられる原因 (可能性の高い順):")
SP_TEXT(SetNow, "Set now:", "現在の設定:")
SP_TEXT(NoEntryToday,
        "No entry applies today, so SaverPlan leaves the settings as they are. Set now:",
        "今日は適用されるエントリがないため、SaverPlan は設定を変更しません。現在の設定:")
SP_TEXT(OtherDayNow, "The day checked is not today, so nothing is compared. Set now:",
        "確認した日が今日ではないため、比較はしません。現在の設定:")
// {1} the value ScreenSaverIsSecure holds.
SP_TEXT(SecureValueNo, "0 (no password on resume)", "0 ([再開時にログオン画面に戻る] はオフ)")
SP_TEXT(SecureValueYes, "1 (the password is asked for on resume)",
        "1 ([再開時にログオン画面に戻る] はオン)")
// {1} the unsigned number Windows gets, {2} the time-out as the schedule gives it.
SP_TEXT(TimeoutValueUnsigned, "{1} (the time-out {2}, passed to Windows as an unsigned number)",
        "{1} (待ち時間 {2} が、符号なしの数値として Windows に渡されます)")
// {1} the time-out in seconds, {2} the same in whole minutes.
SP_TEXT(TimeoutWordsOne, "1 (the time-out: 1 second)", "1 (待ち時間: 1 秒)")
SP_TEXT(TimeoutWords, "{1} (the time-out: {1} seconds)", "{1} (待ち時間: {1} 秒)")
SP_TEXT(TimeoutWordsMinutes, "{1} (the time-out: {1} seconds, {2} min)",
        "{1} (待ち時間: {1} 秒、{2} 分)")
SP_TEXT(ActiveValueOn, "1 (the screen saver is on)", "1 (スクリーン セーバーはオン)")
SP_TEXT(ActiveValueOff, "0 (the screen saver is OFF)", "0 (スクリーン セーバーはオフ)")
// {1} the on/off value SaverPlan passes (2 to 255).
SP_TEXT(ActiveValueKept,
        "1 (the screen saver is on; SaverPlan passes {1}, which Windows keeps as 1)",
        "1 (スクリーン セーバーはオン。SaverPlan は {1} を渡し、Windows は 1 として保存します)")
// {1} the on/off value.
SP_TEXT(OnOffOn, "on ({1})", "オン ({1})")
SP_TEXT(OnOffOff, "OFF ({1})", "オフ ({1})")
SP_TEXT(OnOffKept, "on ({1}, kept as 1)", "オン ({1}、1 として保存)")
// {1} the password on resume's value, 0.
SP_TEXT(SecureOff, "off ({1})", "オフ ({1})")
// {1} the value now (quoted, or NotSet), {2} what SaverPlan writes.
SP_TEXT(DiffScrnsave, "SCRNSAVE.EXE is {1} now; SaverPlan writes {2}.",
        "SCRNSAVE.EXE は現在 {1} です。SaverPlan は {2} を書き込みます。")
SP_TEXT(DiffPasswordOnResume, "The password on resume is {1} now; SaverPlan writes {2}.",
        "[再開時にログオン画面に戻る] は現在 {1} です。SaverPlan は {2} を書き込みます。")
SP_TEXT(DiffTimeout, "The time-out is {1} now; SaverPlan writes {2}.",
        "待ち時間は現在 {1} です。SaverPlan は {2} を書き込みます。")
SP_TEXT(DiffActive, "The screen saver is {1} now; SaverPlan writes {2}.",
        "スクリーン セーバーは現在 {1} です。SaverPlan は {2} を書き込みます。")
// {1} the value's name (SCRNSAVE.EXE...), {2} the policy's value.
SP_TEXT(ReasonPolicy,
        "A policy sets {1} to \"{2}\", and Windows uses it instead of what SaverPlan writes.",
        "ポリシーで {1} が \"{2}\" に設定されており、Windows は SaverPlan "
        "が書き込む値ではなくポリシーの"
        "値を使います。")
// {1} when the task last ran.
SP_TEXT(ReasonNotRunToday, "SaverPlan has not run since the day began: the task last ran at {1}.",
        "今日になってから SaverPlan が実行されていない可能性があります。タスクの前回の実行時刻は "
        "{1} です。")
// {1} when Schedule.txt was written, {2} when the task last ran.
SP_TEXT(ReasonWrittenAfterRun,
        "Schedule.txt was written at {1}, after the task last ran SaverPlan at {2}.",
        "Schedule.txt は {1} に書き込まれました。タスクの前回の実行時刻 {2} "
        "より後のため、SaverPlan はまだこの内容を読み込んでいない可能性があります。")
// {1} when Schedule.txt was written.
SP_TEXT(
    ReasonMayNotHaveRunWritten,
    "SaverPlan may not have run since the day began or since Schedule.txt was written at {1}.",
    "今日になってから、または Schedule.txt が書き込まれた {1} 以降、SaverPlan が実行されていない"
    "可能性があります。")
SP_TEXT(ReasonMayNotHaveRun, "SaverPlan may not have run since the day began.",
        "今日になってから SaverPlan が実行されていない可能性があります。")
SP_TEXT(ReasonNoTask,
        "There is no task \"SaverPlan\", so nothing starts SaverPlan after midnight, on unlock or "
        "on resume.",
        "タスク \"SaverPlan\" が登録されていないため、午前 0 "
        "時を過ぎたとき、ロック解除時、スリープからの再開時には SaverPlan が実行されません。")
// {1} the last result with the system's text.
SP_TEXT(ReasonTaskFailed, "The task's last run failed: {1}.",
        "タスクの前回の実行は失敗しました: {1}")
SP_TEXT(ReasonSomethingElse,
        "Something else changed the setting after SaverPlan wrote it, such as the Screen Saver "
        "Settings dialog or another program.",
        "SaverPlan が書き込んだ後に、[スクリーン セーバーの設定] "
        "ダイアログや別のプログラムなどが設定を変更した可能性があります。")

// ---- A policy over what SaverPlan writes (words/Settings), and why a check cannot run
// (words/Check)
// {1} the policy's value, {2} what SaverPlan writes, in words with its unit.
SP_TEXT(
    PolicyScrnsave,
    "A policy sets SCRNSAVE.EXE to \"{1}\"; it takes precedence over the screen-saver file that "
    "SaverPlan writes: {2}.",
    "ポリシーで SCRNSAVE.EXE が \"{1}\" に設定されています。SaverPlan が書き込むスクリーン "
    "セーバーのファイルは {2} ですが、ポリシーが優先されます。")
SP_TEXT(PolicyActive,
        "A policy sets ScreenSaveActive to \"{1}\"; it takes precedence over the on/off state that "
        "SaverPlan writes: {2}.",
        "ポリシーで ScreenSaveActive が \"{1}\" に設定されています。SaverPlan "
        "が書き込むオン/オフは {2} ですが、ポリシーが優先されます。")
SP_TEXT(PolicySecure,
        "A policy sets ScreenSaverIsSecure to \"{1}\"; it takes precedence over the password on "
        "resume (secure) that SaverPlan writes: {2}.",
        "ポリシーで ScreenSaverIsSecure が \"{1}\" に設定されています。SaverPlan が書き込む "
        "[再開時にログオン画面に戻る] の値は {2} ですが、ポリシーが優先されます。")
SP_TEXT(PolicyTimeout,
        "A policy sets ScreenSaveTimeOut to \"{1}\"; it takes precedence over the time-out that "
        "SaverPlan writes: {2}.",
        "ポリシーで ScreenSaveTimeOut が \"{1}\" に設定されています。SaverPlan "
        "が書き込む待ち時間は {2} ですが、ポリシーが優先されます。")
// {1} the policy value's name, {2} its value, {3} the date key: a policy on a day where SaverPlan
// writes nothing.
SP_TEXT(
    PolicyNoEntry,
    "A policy sets {1} to \"{2}\"; on {3} no entry applies, so SaverPlan writes nothing and the "
    "policy's value stands.",
    "ポリシーで {1} が \"{2}\" に設定されています。{3} には適用されるエントリがないため、"
    "SaverPlan は何も書き込まず、ポリシーの値が使われます。")
// {1} the schedule's path, {2} the file beside it, {3} that file's path.
SP_TEXT(NoScheduleDoubled,
        "There is no schedule {1}, but there is {2} beside it: Windows hid the extension .txt, so "
        "the name typed as Schedule.txt became {2}. Rename it with the command: ren \"{3}\" "
        "Schedule.txt",
        "スケジュール {1} はありませんが、同じフォルダーに {2} があります。Windows が拡張子 .txt を"
        "表示しないため、Schedule.txt と入力した名前が {2} になっています。次のコマンドで名前を変更"
        "してください: ren \"{3}\" Schedule.txt")
SP_TEXT(
    NoScheduleSample,
    "There is no schedule {1}, but there is the sample {2} beside it, which does nothing until "
    "it is copied or renamed. Make your schedule with SaverPlanEdit.exe, or from the sample with "
    "the command: copy \"{3}\" \"{1}\"",
    "スケジュール {1} はありませんが、同じフォルダーにサンプル {2} があります。サンプルは、コピー"
    "するか名前を変更するまで使われません。SaverPlanEdit.exe でスケジュールを作成するか、次のコマ"
    "ンドでサンプルから作成してください: copy \"{3}\" \"{1}\"")
SP_TEXT(
    NoScheduleOther,
    "There is no schedule {1}, but there is {2} beside it; SaverPlan reads only a file named "
    "Schedule.txt. If it is your schedule, rename it with the command: ren \"{3}\" Schedule.txt",
    "スケジュール {1} はありませんが、同じフォルダーに {2} があります。SaverPlan が読み込むのは"
    " Schedule.txt という名前のファイルだけです。これがスケジュールであれば、次のコマンドで名前"
    "を変更してください: ren \"{3}\" Schedule.txt")
// {1} the schedule's path.
SP_TEXT(NoSchedule,
        "There is no schedule {1}. Make one with SaverPlanEdit.exe, which saves it as Schedule.txt "
        "beside itself.",
        "スケジュール {1} がありません。SaverPlanEdit.exe でスケジュールを作成してください。"
        "SaverPlanEdit.exe と同じフォルダーに Schedule.txt として保存されます。")
SP_TEXT(
    ScheduleIsFolder,
    "{1} is a folder, not a file, so SaverPlan reads no schedule and changes nothing. Remove or "
    "rename the folder, and save your schedule as the file {1}.",
    "{1} はファイルではなくフォルダーのため、SaverPlan はスケジュールを読み込まず、何も変更しま"
    "せん。フォルダーを削除するか名前を変更して、スケジュールをファイル {1} として保存してくだ"
    "さい。")
SP_TEXT(ScheduleBefore1980,
        "{1} was last written before 1980; SaverPlan does not read such a file.",
        "{1} の最終更新日時が 1980 年より前のため、SaverPlan はこのファイルを読み込みません。")

// ---- A first start from the zip (words/Check): said by the check before its report and by
// SaverPlanEdit when its window opens. {1} the folder the program runs from.
SP_TEXT(
    StartInsideZip,
    "This program is running inside the zip file, from the temporary folder {1} where "
    "Windows shows a zip's contents: a schedule saved there and a task registered for it are "
    "lost. Extract the zip first: right-click it, choose [Extract All...], and start the "
    "programs from the folder it makes.",
    "このプログラムは ZIP ファイルの中から実行されています (Windows は ZIP の内容を一時フォルダー"
    " {1} から実行します)。ここに保存したスケジュールや、ここに登録したタスクは失われます。先に"
    " ZIP ファイルを展開してください: ZIP ファイルを右クリックして [すべて展開] を選び、展開さ"
    "れたフォルダーからプログラムを起動します。")
SP_TEXT(StartArchiverCopy,
        "This program is running from an archiver's temporary copy in {1}, which the archiver "
        "deletes when it closes. Extract the zip first, into a folder under your user folder, and "
        "start the programs from there.",
        "このプログラムは、圧縮・展開ソフトが一時的にコピーした {1} から実行されています。この"
        "フォルダーはそのソフトを閉じると削除されます。先に ZIP ファイルをユーザー フォルダーの下の"
        "フォルダーに展開し、そこからプログラムを起動してください。")
SP_TEXT(
    StartMarkOfTheWeb,
    "The programs are marked as downloaded from the Internet, so a Startup shortcut to "
    "SaverPlan.exe asks \"Do you want to run this file?\" at every logon (the task does not). To "
    "unblock them: right-click the zip file, choose Properties, tick Unblock under Security on the "
    "General tab and click OK; then extract the zip again into the same folder, letting it replace "
    "the files.",
    "プログラムに、インターネットからダウンロードしたことを示す印が付いています。このため、スタート"
    "アップのショートカットから SaverPlan.exe "
    "を起動すると、ログオンのたびに「このファイルを実行しますか?」と確認されます "
    "(タスクからの起動では確認されません)。ブロックを解除するには、ZIP ファイルを右クリックして "
    "[プロパティ] を選び、[全般] タブの [セキュリティ] で [許可する] をオンにして [OK] "
    "をクリックします。それから、同じフォルダーにもう一度展開し、ファイルを置き換えてください。")

// ---- Why an entry cannot be used: a clause that stands after "cannot be used:" (words/Findings)
SP_TEXT(ReasonEmpty, "its value is empty", "値が空です")
SP_TEXT(ReasonTooFewOne, "it has 1 item where four are needed (file,timeout,on/off,secure)",
        "4 つの項目 (ファイル、待ち時間、オン/オフ、[再開時にログオン画面に戻る]) が必要ですが、1 "
        "つしかありません")
// {1} the number of items (0, 2 or 3).
SP_TEXT(ReasonTooFew, "it has {1} items where four are needed (file,timeout,on/off,secure)",
        "4 つの項目 (ファイル、待ち時間、オン/オフ、[再開時にログオン画面に戻る]) "
        "が必要ですが、{1} つしかありません")
SP_TEXT(ReasonFileNameEmpty, "its file name is empty", "ファイル名が空です")
// {1} the file, quoted.
SP_TEXT(ReasonNotFound, "its file {1} is not found", "ファイル {1} が見つかりません")
SP_TEXT(ReasonFolder, "{1} is a folder, not a file", "{1} はファイルではなくフォルダーです")
SP_TEXT(ReasonTooOld, "{1} was last written before 1980, and the file test rejects such files",
        "{1} の最終更新日時が 1980 年より前のため、ファイルの確認で除外されます")

// ---- What SaverPlan makes of each problem (words/Findings)
SP_TEXT(MsgUtf16,
        "The file is saved as UTF-16 (Unicode): its zero bytes end the text at once, so SaverPlan "
        "reads it as empty and applies nothing.",
        "このファイルは UTF-16 (Unicode) で保存されています。ゼロ バイトでテキストがすぐに終わるた"
        "め、SaverPlan は空のファイルとして読み込み、何も適用しません。")
// {1} the line.
SP_TEXT(
    MsgUtf8One,
    "The file is saved as UTF-8 without a byte-order mark, but SaverPlan reads it as ANSI text: "
    "the characters beyond ASCII on 1 line (the first is line {1}) do not read as written, so "
    "names and paths holding them do not match.",
    "このファイルは BOM なしの UTF-8 で保存されていますが、SaverPlan は ANSI テキストとして読み"
    "込みます。{1} 行目にある ASCII 以外の文字は書いたとおりに読み込まれないため、それを含むキー"
    "やパスは一致しません。")
// {1} the number of lines, {2} the first of them.
SP_TEXT(
    MsgUtf8Many,
    "The file is saved as UTF-8 without a byte-order mark, but SaverPlan reads it as ANSI text: "
    "the characters beyond ASCII on {1} lines (the first is line {2}) do not read as written, "
    "so names and paths holding them do not match.",
    "このファイルは BOM なしの UTF-8 で保存されていますが、SaverPlan は ANSI テキストとして読み"
    "込みます。{1} 行 (最初は {2} 行目) にある ASCII 以外の文字は書いたとおりに読み込まれないた"
    "め、それを含むキーやパスは一致しません。")
SP_TEXT(MsgBom,
        "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line 1.",
        "このファイルは UTF-8 の BOM で始まっています。SaverPlan は BOM を 1 "
        "行目の一部として読み込みます。")
// {1} the header, "[OPTION]".
SP_TEXT(MsgBomHeader,
        "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line 1, so "
        "the header {1} there opens no section.",
        "このファイルは UTF-8 の BOM で始まっています。SaverPlan は BOM を 1 "
        "行目の一部として読み込むため、そこにある見出し {1} はセクションになりません。")
// {1} the header, {2} the one line it hides.
SP_TEXT(MsgBomHeaderHidesOne,
        "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line 1, so "
        "the header {1} there opens no section and the 1 line under it (line {2}) are never read.",
        "このファイルは UTF-8 の BOM で始まっています。SaverPlan は BOM を 1 "
        "行目の一部として読み込むため、そこにある見出し {1} はセクションにならず、その下の {2} "
        "行目は読み込まれません。")
// {1} the header, {2} the number of lines it hides, {3} the first, {4} the last.
SP_TEXT(MsgBomHeaderHidesMany,
        "The file begins with a UTF-8 byte-order mark, which SaverPlan takes as part of line 1, so "
        "the header {1} there opens no section and the {2} lines under it (lines {3} to {4}) are "
        "never read.",
        "このファイルは UTF-8 の BOM で始まっています。SaverPlan は BOM を 1 "
        "行目の一部として読み込むため、そこにある見出し {1} はセクションにならず、その下の {2} 行 "
        "({3} 行目から {4} 行目) は読み込まれません。")
SP_TEXT(MsgNotAHeaderFirst,
        "This line begins with '[' but does not end with ']', so it opens no section; it is before "
        "the first header and is never read.",
        "この行は '[' で始まっていますが ']' で終わっていないため、セクションになりません。最初の見"
        "出しより前にあるため、読み込まれません。")
// {1} the name of the section the line now belongs to.
SP_TEXT(MsgNotAHeaderIn,
        "This line begins with '[' but does not end with ']', so it opens no section; it is a line "
        "of [{1}] and is never read.",
        "この行は '[' で始まっていますが ']' で終わっていないため、セクションになりません。[{1}] の"
        "行として扱われ、読み込まれません。")
// {1} the one line it hides.
SP_TEXT(MsgNotAHeaderHidesOne,
        "This line begins with '[' but does not end with ']', so it opens no section, and the 1 "
        "line under it (line {1}) are never read.",
        "この行は '[' で始まっていますが ']' で終わっていないため、セクションにならず、その下の "
        "{1} 行目は読み込まれません。")
// {1} the number of lines it hides, {2} the first, {3} the last.
SP_TEXT(MsgNotAHeaderHidesMany,
        "This line begins with '[' but does not end with ']', so it opens no section, and the {1} "
        "lines under it (lines {2} to {3}) are never read.",
        "この行は '[' で始まっていますが ']' で終わっていないため、セクションにならず、その下の "
        "{1} 行 ({2} 行目から {3} 行目) は読み込まれません。")
SP_TEXT(MsgBeforeFirstHeader,
        "This line stands before the first section header, so SaverPlan never reads it.",
        "この行は最初のセクション見出しより前にあるため、SaverPlan は読み込みません。")
SP_TEXT(MsgNoEquals, "This line has no '=', so no lookup ever finds it.",
        "この行には '=' がないため、値として読み込まれることはありません。")
// {1} the key, {2} the line that sets it again.
SP_TEXT(MsgDuplicateKey,
        "\"{1}\" is set again on line {2}; only the last one counts, so this value is never read.",
        "\"{1}\" は {2} "
        "行目でも設定されています。最後のものだけが使われるため、この値は読み込まれません。")
// {1} the header, "[Schedul]".
SP_TEXT(MsgUnknownSection,
        "SaverPlan reads only [OPTION] and [Schedule]; {1} is never read (a typo?).",
        "SaverPlan が読み込むのは [OPTION] と [Schedule] だけです。{1} は読み込まれません (入力ミス"
        "ではありませんか?)。")
// {1} the header, {2} the line of the one that is read.
SP_TEXT(MsgDuplicateSection,
        "{1} appears again on line {2}; SaverPlan reads only the last one, so this section is "
        "never read.",
        "{1} は {2} 行目にもあります。SaverPlan は最後のものだけを読み込むため、このセクションは読"
        "み込まれません。")
SP_TEXT(MsgUnknownOptionKey,
        "SaverPlan reads only DefEnabled and DefScr in [OPTION]; this key is never read (a typo?).",
        "SaverPlan が [OPTION] で読み込むのは DefEnabled と DefScr だけです。このキーは読み込まれ"
        "ません (入力ミスではありませんか?)。")
SP_TEXT(MsgSemicolonDefEnabled,
        "The ';' and what follows it belong to the value, so DefEnabled is not a number and the "
        "default entry is off.",
        "';' とその後ろは値の一部になるため、DefEnabled は数値ではなくなり、既定のエントリは無効に"
        "なります。")
// {1} the value of DefEnabled.
SP_TEXT(MsgDefEnabledNotANumber, "DefEnabled \"{1}\" is not a number, so the default entry is off.",
        "DefEnabled の値 \"{1}\" は数値ではないため、既定のエントリは無効です。")
// {1} the line of DefScr.
SP_TEXT(MsgDefEnabledMissing,
        "[OPTION] has no DefEnabled, so the default entry (DefScr, line {1}) is never used.",
        "[OPTION] に DefEnabled がないため、既定のエントリ (DefScr、{1} 行目) は使用されません。")
// {1} why it cannot be used (a Reason text).
SP_TEXT(MsgCannotUseDefault, "SaverPlan cannot use the default entry: {1}.",
        "SaverPlan は既定のエントリを使用できません: {1}。")
// {1} the date key, {2} why it cannot be used (a Reason text).
SP_TEXT(MsgCannotUseDated, "SaverPlan cannot use the entry for {1}: {2}.",
        "SaverPlan は {1} のエントリを使用できません: {2}。")
// {1} the key as written.
SP_TEXT(MsgNoSuchDay, "{1} names no day of the year, so it never matches.",
        "{1} は 1 年のどの日にも当たらないため、一致することはありません。")
SP_TEXT(MsgNotADateKey,
        "\"{1}\" is no date key, so it never matches: a date key is four digits, month then day.",
        "\"{1}\" は日付のキーではないため、一致することはありません。日付のキーは、月、日の順の 4 "
        "桁の数字です。")
// {1} the line of the zero byte.
SP_TEXT(
    MsgZeroByteOne,
    "A zero byte on line {1} ends the text: SaverPlan reads nothing from there on (1 byte never "
    "read).",
    "{1} 行目のゼロ バイトでテキストが終わります。SaverPlan はそれ以降を読み込みません (1 バイ"
    "トが読み込まれません)。")
// {1} the line of the zero byte, {2} the number of bytes never read.
SP_TEXT(MsgZeroByteMany,
        "A zero byte on line {1} ends the text: SaverPlan reads nothing from there on ({2} bytes "
        "never read).",
        "{1} 行目のゼロ バイトでテキストが終わります。SaverPlan はそれ以降を読み込みません ({2} バ"
        "イトが読み込まれません)。")
SP_TEXT(MsgSemicolonInValue,
        "The ';' and what follows it belong to the value: a comment behind a value is part of it.",
        "';' とその後ろは値の一部になります。値の後ろに書いたコメントは値に含まれます。")
SP_TEXT(MsgCurlyQuotes,
        "The value holds curly quotes (“ ”), as a word processor writes them; SaverPlan takes only "
        "the straight quote (\") for a quote, so the curly ones are part of the path.",
        "値に全角の引用符 (“ ”) が含まれています。SaverPlan が引用符として扱うのは半角の引用符 "
        "(\") だけなので、全角の引用符はパスの一部になります。")
// {1} the time-out with its unit, "10 min".
SP_TEXT(MsgTimeoutWithUnit,
        "The time-out \"{1}\" is written with a unit: the blank cuts it into two items, so the "
        "on/off and secure items are read from the wrong places.",
        "待ち時間 \"{1}\" が単位付きで書かれています。空白で 2 つの項目に分かれるため、オン/オフと "
        "[再開時にログオン画面に戻る] の項目が、違う位置から読み込まれます。")
// {1} the number of items (5 or more).
SP_TEXT(
    MsgTooManyItemsBlanks,
    "{1} items where four are expected (file,timeout,on/off,secure): the path has blanks and is "
    "not quoted, so it is cut at each blank.",
    "4 つの項目 (ファイル、待ち時間、オン/オフ、[再開時にログオン画面に戻る]) が必要なところに {1} "
    "つの項目があります。パスに空白があり引用符で囲まれていないため、空白ごとに区切られています。")
// {1} the number of items (5 or more).
SP_TEXT(MsgTooManyItems,
        "{1} items where four are expected (file,timeout,on/off,secure); items after the fourth "
        "are ignored.",
        "4 つの項目 (ファイル、待ち時間、オン/オフ、[再開時にログオン画面に戻る]) が必要なところに "
        "{1} つの項目があります。5 つ目以降の項目は無視されます。")
// {1} the file as written.
SP_TEXT(MsgRelativePath,
        "The file \"{1}\" is named without its folder: SaverPlan finds it only when the folder it "
        "is started in holds it, and Windows is then given the bare name.",
        "ファイル \"{1}\" がフォルダーなしで指定されています。SaverPlan は作業フォルダーにある場合"
        "にだけこのファイルを見つけ、そのときも Windows にはファイル名だけが渡されます。")
// {1} the full-width characters, each quoted (or FullWidthSpace), {2} their half-width forms
// (or HalfWidthSpace).
SP_TEXT(MsgFullWidth,
        "This line holds full-width characters, as the input method types them: {1}. SaverPlan "
        "reads only their half-width forms ({2}) here, so it does not read the line as meant.",
        "この行には、IME で入力した全角文字 {1} が含まれています。SaverPlan "
        "がここで読み込むのは半角文字 ({2}) だけなので、この行は意図したとおりに読み込まれません。")
SP_TEXT(MsgFullWidthHeader,
        "This header holds full-width characters, as the input method types them: {1}. SaverPlan "
        "reads only their half-width forms ({2}), so the line opens no section and the lines under "
        "it are not read as that section's.",
        "この見出しには、IME で入力した全角文字 {1} が含まれています。SaverPlan "
        "が読み込むのは半角文字 ({2}) "
        "だけなので、この行はセクションにならず、その下の行はこのセクションの行として読み込まれませ"
        "ん。")
// The ideographic space, which shows as a blank, named; and the blank it stands for.
SP_TEXT(FullWidthSpace, "'　' (a full-width space)", "'　' (全角スペース)")
SP_TEXT(HalfWidthSpace, "a blank", "半角スペース")
SP_TEXT(MsgWildcard,
        "\"{1}\" is a pattern: it passes the file test because a file matches it, but SaverPlan "
        "writes the pattern itself as SCRNSAVE.EXE, which names no file.",
        "\"{1}\" はワイルドカードです。一致するファイルがあるためファイルの確認には通りますが、"
        "SaverPlan はワイルドカードそのものを SCRNSAVE.EXE に書き込むため、どのファイルも指しませ"
        "ん。")
// {1} the time-out as written.
SP_TEXT(MsgTimeoutNotANumber,
        "The time-out \"{1}\" is not a number of seconds, so SaverPlan uses 3000 seconds (50 min).",
        "待ち時間 \"{1}\" は秒数ではないため、SaverPlan は 3000 秒 (50 分) を使います。")
// {1} the time-out (0 or below).
SP_TEXT(MsgTimeoutZero,
        "The time-out {1} is 0 or below: it is no idle time, and Windows may never start the "
        "screen saver.",
        "待ち時間 {1} は 0 以下です。待ち時間にならないため、Windows がスクリーン セーバーを開始し"
        "ない可能性があります。")
// {1} the time-out (1 to 59).
SP_TEXT(MsgTimeoutUnder60,
        "The time-out is in seconds, so {1} starts the screen saver after {1} seconds of idle "
        "time. Were minutes meant?",
        "待ち時間の単位は秒です。{1} と書くと、{1} 秒間操作がないとスクリーン セーバーが開始され"
        "ます。分のつもりではありませんか?")
// {1} the item as written.
SP_TEXT(MsgSecureNotANumber,
        "The secure item \"{1}\" is not a number, so ScreenSaverIsSecure is 0: no password is "
        "asked for on resume.",
        "[再開時にログオン画面に戻る] の項目 \"{1}\" が数値ではないため、ScreenSaverIsSecure は 0 "
        "になり、[再開時にログオン画面に戻る] はオフになります。")
SP_TEXT(MsgActiveNotANumber,
        "The on/off item \"{1}\" is not a number, so the screen saver is turned OFF (0).",
        "オン/オフの項目 \"{1}\" が数値ではないため、スクリーン セーバーはオフ (0) になります。")
// {1} the item, {2} its low 8 bits.
SP_TEXT(MsgSecureLow8, "The secure item {1} is kept as its low 8 bits: {2}.",
        "[再開時にログオン画面に戻る] の項目 {1} は、下位 8 ビットの {2} として扱われます。")
SP_TEXT(MsgActiveLow8Off,
        "The on/off item {1} is kept as its low 8 bits: {2}, which turns the screen saver OFF.",
        "オン/オフの項目 {1} は下位 8 ビットの {2} として扱われるため、スクリーン セーバーはオフに"
        "なります。")
SP_TEXT(MsgActiveLow8, "The on/off item {1} is kept as its low 8 bits: {2}.",
        "オン/オフの項目 {1} は、下位 8 ビットの {2} として扱われます。")
// {1} the item (2 to 255).
SP_TEXT(MsgSecureAbove1,
        "The secure item {1} is neither 0 nor 1: SaverPlan writes it as ScreenSaverIsSecure, where "
        "Windows expects 0 or 1.",
        "[再開時にログオン画面に戻る] の項目 {1} は 0 でも 1 でもありません。SaverPlan はこの値を "
        "ScreenSaverIsSecure に書き込みますが、Windows が想定する値は 0 か 1 です。")

// ---- The task registered (check/main_win, edit/EditorActions_win): said by both programs
// {1} the path of SaverPlan.exe.
SP_TEXT(TaskInstalled,
        "The task \"SaverPlan\" now starts {1} when you log on, daily at 00:00:30, when you unlock "
        "the PC and when it resumes from sleep. Task Scheduler (taskschd.msc) shows it in its Task "
        "Scheduler Library.",
        "タスク \"SaverPlan\" を登録しました。ログオン時、毎日 0:00:30、PC "
        "のロック解除時、スリープからの再開時に {1} を起動します。タスク スケジューラ "
        "(taskschd.msc) の [タスク スケジューラ ライブラリ] に表示されます。")

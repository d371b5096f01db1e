// SaverPlanCheck's part of the catalogue (words/TextCatalogue.h says how a row is written and
// which words it uses): its command line, its report, and its year as a calendar and as a page.
// Included only by check/CheckTexts.h and check/CheckTexts.cpp.
// ---- The command line (Options, main)
SP_TEXT(
    Usage,
    "Explains a SaverPlan schedule: what applies on a day and why, every mistake with its "
    "line,\n"
    "and the policies that override it. Reads the schedule only; changes nothing.\n"
    "\n"
    "SaverPlanCheck [SCHEDULE] [/date MMDD] [/year] [/html FILE] [/json] [/lang ja|en]\n"
    "SaverPlanCheck /install-task [/all-users] | /remove-task | /task-xml [/all-users] [PATH]\n"
    "SaverPlanCheck /copy-schedule FROM\n"
    "\n"
    "  SCHEDULE       the schedule file, or a folder holding Schedule.txt\n"
    "                 (default: the Schedule.txt beside SaverPlanCheck.exe)\n"
    "  /date MMDD     check that day (month, then day: 0704 is 4 July) instead of today\n"
    "  /year          show the whole year as a calendar\n"
    "  /html FILE     write the year as an HTML page to FILE\n"
    "  /json          print the report as JSON (UTF-8)\n"
    "  /lang ja|en    speak Japanese or English (default: the language of Windows' screens)\n"
    "  /install-task  start SaverPlan.exe beside this program at logon, after midnight, on\n"
    "                 unlock and on resume, through a scheduled task of this user\n"
    "  /all-users     the task for every user who logs on (an administrator's, for a\n"
    "                 per-machine install)\n"
    "  /remove-task   delete that task\n"
    "  /task-xml      print that task as XML, for schtasks /create /tn SaverPlan /xml FILE\n"
    "                 (PATH: the SaverPlan.exe it starts instead of the one beside this "
    "program)\n"
    "  /copy-schedule copy the schedule FROM in as the Schedule.txt beside this program\n"
    "  /quiet         with the last four: no output, no waiting for a key (for installers)\n"
    "  /?             show this help\n"
    "\n"
    "Exit code: 0 no problem, 1 problems found, 2 the check could not run.\n",
    "SaverPlan のスケジュールを説明します: ある日に何が適用されるかとその理由、誤りとその行、\n"
    "スケジュールより優先されるポリシーを表示します。スケジュールを読み込むだけで、何も変更しま"
    "せん。\n"
    "\n"
    "SaverPlanCheck [スケジュール] [/date MMDD] [/year] [/html ファイル] [/json] [/lang ja|en]\n"
    "SaverPlanCheck /install-task [/all-users] | /remove-task | /task-xml [/all-users] [パス]\n"
    "SaverPlanCheck /copy-schedule コピー元\n"
    "\n"
    "  スケジュール   スケジュールのファイル、または Schedule.txt のあるフォルダー\n"
    "                 (既定: SaverPlanCheck.exe と同じフォルダーの Schedule.txt)\n"
    "  /date MMDD     今日の代わりにその日を確認します (月、日の順: 7月4日は 0704)\n"
    "  /year          1 年全体をカレンダーで表示します\n"
    "  /html ファイル 1 年を HTML ページとしてファイルに書き込みます\n"
    "  /json          結果を JSON (UTF-8) で出力します\n"
    "  /lang ja|en    日本語または英語で表示します (既定: Windows の表示言語)\n"
    "  /install-task  このユーザーのタスクを登録し、ログオン時、午前 0 時の後、ロック解除時、\n"
    "                 スリープからの再開時に、このプログラムと同じフォルダーの SaverPlan.exe を\n"
    "                 起動します\n"
    "  /all-users     ログオンするすべてのユーザーのタスクにします (管理者用、PC 単位のインス\n"
    "                 トール用)\n"
    "  /remove-task   そのタスクを削除します\n"
    "  /task-xml      そのタスクを XML で出力します (schtasks /create /tn SaverPlan /xml "
    "ファイル 用)\n"
    "                 (パス: 同じフォルダーのものの代わりにタスクが起動する SaverPlan.exe)\n"
    "  /copy-schedule コピー元のスケジュールを、このプログラムと同じフォルダーの Schedule.txt\n"
    "                 としてコピーします\n"
    "  /quiet         上の 4 つと一緒に: 何も表示せず、キー入力も待ちません (インストーラー用)\n"
    "  /?             このヘルプを表示します\n"
    "\n"
    "終了コード: 0 問題なし、1 問題あり、2 確認できませんでした。\n")
SP_TEXT(OptOneSchedule, "Only one schedule can be checked at a time.",
        "一度に確認できるスケジュールは 1 つだけです。")
SP_TEXT(OptDate, "/date takes a day as MMDD, month then day (0704 is 4 July).",
        "/date には日付を MMDD (月、日の順) で指定してください (7月4日は 0704)。")
SP_TEXT(OptHtml, "/html takes the name of the page to write.",
        "/html には書き込むページのファイル名を指定してください。")
SP_TEXT(OptLang, "/lang takes ja (Japanese) or en (English).",
        "/lang には ja (日本語) か en (英語) を指定してください。")
// {1} the option as given.
SP_TEXT(OptUnknown, "Unknown option {1}.", "{1} は不明なオプションです。")
SP_TEXT(OptTaskAlone,
        "/install-task and /remove-task take no other option than /quiet (and /install-task "
        "/all-users).",
        "/install-task と /remove-task に指定できるオプションは /quiet だけです (/install-task "
        "には /all-users も指定できます)。")
SP_TEXT(OptTaskXmlAlone,
        "/task-xml takes no other option than /all-users and the path of SaverPlan.exe.",
        "/task-xml に指定できるのは /all-users と SaverPlan.exe のパスだけです。")
SP_TEXT(OptCopySchedule, "/copy-schedule takes the schedule to copy.",
        "/copy-schedule にはコピーするスケジュールを指定してください。")
SP_TEXT(OptCopyScheduleAlone, "/copy-schedule takes no other option than /quiet.",
        "/copy-schedule に指定できるオプションは /quiet だけです。")
SP_TEXT(OptAllUsers, "/all-users goes with /install-task or /task-xml.",
        "/all-users は /install-task または /task-xml と一緒に指定してください。")
SP_TEXT(OptQuiet, "/quiet goes with /install-task, /remove-task or /copy-schedule.",
        "/quiet は /install-task、/remove-task、/copy-schedule と一緒に指定してください。")
SP_TEXT(PageOverwritesSchedule, "the page would overwrite the schedule; name another file.",
        "ページを書き込むとスケジュールが上書きされます。別のファイル名を指定してください。")
// {1} the page's path.
SP_TEXT(CannotWritePage, "cannot write {1}.", "{1} に書き込めません。")
SP_TEXT(PageWritten, "The year's page is written to {1}.", "1 年のページを {1} に書き込みました。")
// {1} the path of SaverPlan.exe.
SP_TEXT(NoSaverPlanBeside,
        "there is no {1}; put SaverPlanCheck.exe beside SaverPlan.exe, then install the task.",
        "{1} がありません。SaverPlanCheck.exe を SaverPlan.exe と同じフォルダーに置いてから、タス"
        "クを登録してください。")
// {1} why (the system's text).
SP_TEXT(TaskNotRegistered, "the task \"SaverPlan\" was not registered: {1}",
        "タスク \"SaverPlan\" を登録できませんでした: {1}")
// {1} why (the system's text).
SP_TEXT(TaskNotRemoved, "the task \"SaverPlan\" was not removed: {1}",
        "タスク \"SaverPlan\" を削除できませんでした: {1}")
// {1} the schedule to copy, {2} why it cannot be read (the system's text).
SP_TEXT(CopyScheduleUnread, "the schedule {1} cannot be read: {2}",
        "スケジュール {1} を読み込めません: {2}")
// {1} the Schedule.txt beside the checker, {2} why (the system's text).
SP_TEXT(CopyScheduleUnwritten, "{1} cannot be written: {2}", "{1} に書き込めません: {2}")
// {1} the schedule copied, {2} where to.
SP_TEXT(CopyScheduleDone, "Copied {1} to {2}.", "{1} を {2} にコピーしました。")
SP_TEXT(TaskRemoved, "The task \"SaverPlan\" is removed.", "タスク \"SaverPlan\" を削除しました。")
SP_TEXT(TaskNone, "There is no task \"SaverPlan\"; nothing was removed.",
        "タスク \"SaverPlan\" はありません。何も削除していません。")
// {1} why (the system's text).
SP_TEXT(NoUserName, "the current user cannot be named: {1}",
        "現在のユーザー名を取得できません: {1}")
SP_TEXT(PressAnyKey, "Press any key to close this window.",
        "何かキーを押すと、このウィンドウを閉じます。")

// ---- The year as a calendar (YearText, YearModel)
SP_TEXT(YearTitle, "The year by date key (a leap year)", "日付のキーごとの 1 年 (うるう年)")
// {1} today's date key.
SP_TEXT(YearTitleToday, "The year by date key (a leap year); today, {1}, is marked ^",
        "日付のキーごとの 1 年 (うるう年)。今日 ({1}) に ^ を付けています")
// {1} the checked day's date key.
SP_TEXT(YearTitleChecked, "The year by date key (a leap year); the checked day, {1}, is marked ^",
        "日付のキーごとの 1 年 (うるう年)。確認した日 ({1}) に ^ を付けています")
// {1} today's date key, when the checked day is no day of the year.
SP_TEXT(YearTitleTodayToo, "The year by date key (a leap year); today, {1}, is marked ^ too",
        "日付のキーごとの 1 年 (うるう年)。今日 ({1}) にも ^ を付けています")
// {1} the checked day's date key, {2} today's.
SP_TEXT(YearTitleBoth,
        "The year by date key (a leap year); the checked day, {1}, is marked ^; today, {2}, is "
        "marked ^ too",
        "日付のキーごとの 1 年 (うるう年)。確認した日 ({1}) と今日 ({2}) に ^ を付けています")
SP_TEXT(MarkChecked, "^ checked day", "^ 確認した日")
SP_TEXT(MarkToday, "^ today", "^ 今日")
SP_TEXT(LegendTitle, "Each day shows:", "各日の記号:")
SP_TEXT(LegendLetter, "  letter  the day's own entry applies that saver (below)",
        "  英字    その日のエントリが、そのセーバー (下記) を適用します")
// {1} the savers' letters, "A, C".
SP_TEXT(LegendDefault, "  -       the default entry applies (saver {1})",
        "  -       既定のエントリが適用されます (セーバー {1})")
SP_TEXT(LegendDefaultNoDay, "  -       the default entry applies (on no day)",
        "  -       既定のエントリが適用されます (該当する日はありません)")
SP_TEXT(LegendNothing, "  .       nothing applies", "  .       何も適用されません")
SP_TEXT(LegendFlag, "  !       the day's own entry is unusable (listed at the end)",
        "  !       その日のエントリが使用できません (最後に一覧表示)")
SP_TEXT(SaversTitle, "Savers:", "セーバー:")
// The column heads, each at its column: 6 time-out, 24 on/off, 32 secure, 40 file; a Japanese
// character takes two columns.
SP_TEXT(SaversHead, "      time-out          on/off  secure  file",
        "      待ち時間          状態    ロック  ファイル")
SP_TEXT(SaversNone, "  none: no day applies a screen saver",
        "  なし: スクリーン セーバーを適用する日はありません")
// {1} the file name SaverPlan writes.
SP_TEXT(WrittenAs, "(written as {1})", "({1} として書き込み)")
SP_TEXT(DefaultEntryTag, "[default entry]", "[既定のエントリ]")
// {1} the date keys, "0101 0102".
SP_TEXT(SaverOnDays, "on {1}", "適用する日: {1}")
SP_TEXT(FlaggedTitle, "Days whose own entry is unusable:", "その日のエントリが使用できない日:")
// {1} what applies instead (an Instead text).
SP_TEXT(InsteadLine, "instead: {1}", "代わりに: {1}")
// {1} the saver's letter.
SP_TEXT(InsteadDated, "its own entry still applies (saver {1})",
        "その日のエントリがそのまま適用されます (セーバー {1})")
SP_TEXT(InsteadDefault, "the default entry applies (saver {1})",
        "既定のエントリが適用されます (セーバー {1})")
SP_TEXT(InsteadNothing, "nothing applies", "何も適用されません")

// ---- The year as a page (YearPage)
// {1} the schedule's path.
SP_TEXT(PageTitle, "SaverPlan year: {1}", "SaverPlan の 1 年: {1}")
SP_TEXT(PageHeading, "Screen savers by day", "日ごとのスクリーン セーバー")
SP_TEXT(PageIntro,
        "One row per month of a leap year, one cell per date key; the keys name no year, so no "
        "weekdays are shown.",
        "うるう年の月ごとに 1 行、日付のキーごとに 1 つのセルです。キーは年を示さないため、曜日は表"
        "示しません。")
// Sentences that follow PageIntro, each with its leading blank where the language has one.
// {1} the date key.
SP_TEXT(PageCheckedOutlined, " The checked day, {1}, is outlined.",
        "確認した日 ({1}) を枠で囲んでいます。")
SP_TEXT(PageTodayDashed, " Today, {1}, has a dashed outline.",
        "今日 ({1}) は破線の枠で囲んでいます。")
SP_TEXT(PageTodayOutlined, " Today, {1}, is outlined.", "今日 ({1}) を枠で囲んでいます。")
SP_TEXT(PageHover, " Hover over a day for what applies.",
        "日にポインターを置くと、適用される内容を表示します。")
SP_TEXT(PageNow, "Now", "現在の状態")
// Hover texts. {1} the date key, {2} the day (DateShort), {3} the saver (SaverSummary).
SP_TEXT(CellDated, "{1} ({2}): its own entry, saver {3}",
        "{2} ({1}): その日のエントリ、セーバー {3}")
SP_TEXT(CellDefault, "{1} ({2}): the default entry, saver {3}",
        "{2} ({1}): 既定のエントリ、セーバー {3}")
SP_TEXT(CellNothing, "{1} ({2}): nothing applies", "{2} ({1}): 何も適用されません")
// {1} why (a Reason text).
SP_TEXT(CellUnusable, "Its own entry is unusable: {1}", "その日のエントリは使用できません: {1}")
SP_TEXT(CellOff, "Its entry turns the screen saver off.",
        "このエントリはスクリーン セーバーをオフにします。")
// {1} the letter, {2} the file, {3} the time-out, {4} on or off, {5} yes or no.
SP_TEXT(SaverSummary, "{1}: {2}, {3}, {4}, secure {5}",
        "{1}: {2}、{3}、{4}、[再開時にログオン画面に戻る]: {5}")
// {1} the file name SaverPlan writes, as code.
SP_TEXT(PageWrittenAs, "written as {1}", "{1} として書き込み")
SP_TEXT(PageLegend, "Legend", "凡例")
SP_TEXT(ColSaver, "Saver", "セーバー")
SP_TEXT(ColFile, "File", "ファイル")
SP_TEXT(ColTimeout, "Time-out", "待ち時間")
SP_TEXT(ColScreenSaver, "Screen saver", "スクリーン セーバー")
SP_TEXT(ColSecure, "Secure", "[再開時にログオン画面に戻る]")
SP_TEXT(ColAppliedBy, "Applied by", "適用するエントリ")
SP_TEXT(AppliedBoth, "dated entries and the default entry", "その日のエントリと既定のエントリ")
SP_TEXT(AppliedDefault, "the default entry", "既定のエントリ")
SP_TEXT(AppliedDated, "dated entries", "その日のエントリ")
SP_TEXT(PageNoSaver, "No day applies a screen saver.",
        "スクリーン セーバーを適用する日はありません。")
// {1}, {2}, {3} the swatches of: nothing applies, unusable, turned off.
SP_TEXT(PageLegendNoteToday,
        "A cell in full colour with its letter: the day's own entry. A lighter cell: the default "
        "entry. {1} Grey: nothing applies. {2} A red outline and !: the day's own entry is "
        "unusable (hover for why). {3} Hatched: the day's entry turns the screen saver off. A "
        "black outline: today.",
        "英字の付いた濃い色のセル: その日のエントリ。薄い色のセル: 既定のエントリ。{1} 灰色: "
        "何も適用されません。{2} 赤枠と !: その日のエントリが使用できません "
        "(ポインターを置くと理由を表示)。{3} 斜線: その日のエントリがスクリーン "
        "セーバーをオフにします。黒枠: 今日。")
SP_TEXT(PageLegendNoteOther,
        "A cell in full colour with its letter: the day's own entry. A lighter cell: the default "
        "entry. {1} Grey: nothing applies. {2} A red outline and !: the day's own entry is "
        "unusable (hover for why). {3} Hatched: the day's entry turns the screen saver off. A "
        "black outline: the checked day; a dashed black outline: today.",
        "英字の付いた濃い色のセル: その日のエントリ。薄い色のセル: 既定のエントリ。{1} 灰色: "
        "何も適用されません。{2} 赤枠と !: その日のエントリが使用できません "
        "(ポインターを置くと理由を表示)。{3} 斜線: その日のエントリがスクリーン "
        "セーバーをオフにします。黒枠: 確認した日。黒の破線の枠: 今日。")
SP_TEXT(PageFlagged, "Days whose own entry is unusable", "その日のエントリが使用できない日")
SP_TEXT(PageNone, "None.", "なし。")
SP_TEXT(ColDay, "Day", "日付")
SP_TEXT(ColWhy, "Why", "理由")
SP_TEXT(ColInstead, "Instead", "代わりに適用")
SP_TEXT(PageProblems, "Problems", "問題")
SP_TEXT(ColLine, "Line", "行")
SP_TEXT(ColKind, "Kind", "種類")
SP_TEXT(ColTheLine, "The line", "行の内容")
SP_TEXT(ColMakes, "What SaverPlan makes of it", "SaverPlan での扱い")
SP_TEXT(ColFix, "Fix", "対処")

// ---- The report (Report)
// {1} the schedule's path.
SP_TEXT(ReportSchedule, "Schedule: {1}", "スケジュール: {1}")
// {1} the date key "1216", {2} the day in words (DateLong).
SP_TEXT(DayDated, "Day {1} ({2}): the day's own entry applies.",
        "{2} ({1}): その日のエントリが適用されます。")
SP_TEXT(DayDefault, "Day {1} ({2}): the default entry applies.",
        "{2} ({1}): 既定のエントリが適用されます。")
SP_TEXT(DayNone, "Day {1} ({2}): no entry applies.", "{2} ({1}): 適用されるエントリはありません。")
SP_TEXT(SaverPlanWrites, "SaverPlan writes:", "SaverPlan が書き込む値:")
SP_TEXT(NoProblems, "No problems found.", "問題は見つかりませんでした。")
SP_TEXT(ProblemsOne, "1 problem:", "問題が 1 件あります:")
// {1} the number of problems (2 or more).
SP_TEXT(ProblemsMany, "{1} problems:", "問題が {1} 件あります:")
SP_TEXT(WarningsOne, "1 warning (a value SaverPlan accepts, but likely not the one meant):",
        "警告が 1 件あります (SaverPlan は受け付けますが、意図した値ではない可能性があります):")
// {1} the number of warnings (2 or more).
SP_TEXT(WarningsMany, "{1} warnings (values SaverPlan accepts, but likely not the ones meant):",
        "警告が {1} 件あります (SaverPlan は受け付けますが、意図した値ではない可能性があります):")
// {1} the line number, {2} the line as it stands in the schedule.
SP_TEXT(FindingLine, "line {1}: {2}", "{1} 行目: {2}")
SP_TEXT(FindingPolicy, "policy:", "ポリシー:")
SP_TEXT(FindingSchedule, "schedule:", "スケジュール:")
// {1} how to put it right.
SP_TEXT(FindingFix, "Fix: {1}", "対処: {1}")
SP_TEXT(Notes, "Notes:", "補足:")
// Heads the advice of a first start (FirstStart) before the report.
SP_TEXT(FirstStartHeading, "Before you go on:", "続ける前に:")

// ---- How to put a problem right, for a console (check/Fixes): what to write in the file, or what
// to do in Notepad or with a policy. The usual fix of each kind first, then the fixes that tell
// more.
SP_TEXT(FixSaveAsAnsi,
        "Save it as ANSI text: in Notepad, choose File > Save As, set Encoding to ANSI, and save.",
        "ANSI で保存してください: メモ帳で [ファイル] の [名前を付けて保存] を選び、[文字コード] "
        "(Windows 11 では [エンコード]) で [ANSI] "
        "を選んで保存します。メモ帳は新しいファイルを、既定では BOM なしの UTF-8 で保存します。")
SP_TEXT(FixBeforeFirstHeader, "Move it under the [OPTION] or [Schedule] header it belongs to.",
        "この行を、属する [OPTION] または [Schedule] の見出しの下に移動してください。")
SP_TEXT(FixNotAHeader, "End the header with ']' and put any comment on a line of its own.",
        "見出しは ']' で終わらせ、コメントは別の行に書いてください。")
SP_TEXT(FixNoEquals, "Write it as name=value, such as 0704=D:\\Savers\\Snow.scr,600,1,0.",
        "キー=値 の形で書いてください (例: 0704=D:\\Savers\\Snow.scr,600,1,0)。")
SP_TEXT(FixDuplicateKey, "Delete this line or the later one.",
        "この行か、後にある同じキーの行を削除してください。")
SP_TEXT(FixUnknownSection, "Rename the header to [OPTION] or [Schedule], or delete the section.",
        "見出しを [OPTION] または [Schedule] に変更するか、このセクションを削除してください。")
SP_TEXT(FixDuplicateSection, "Merge the two sections into one.",
        "2 つのセクションを 1 つにまとめてください。")
SP_TEXT(FixUnknownOptionKey, "Spell it DefEnabled or DefScr, or delete the line.",
        "DefEnabled または DefScr と正しく書くか、この行を削除してください。")
SP_TEXT(FixSemicolon, "Put the comment on a line of its own.", "コメントは別の行に書いてください。")
SP_TEXT(FixDefEnabledNotANumber, "Write DefEnabled=1 to use the default entry, or DefEnabled=0.",
        "既定のエントリを使う場合は DefEnabled=1、使わない場合は DefEnabled=0 と書いてください。")
SP_TEXT(FixDefEnabledMissing, "Add DefEnabled=1 under [OPTION].",
        "[OPTION] の下に DefEnabled=1 を追加してください。")
SP_TEXT(FixTooManyItems, "Remove the extra items.", "余分な項目を削除してください。")
SP_TEXT(FixFourItems, "Give all four items: file,timeout,on/off,secure.",
        "4 つの項目をすべて指定してください: "
        "ファイル、待ち時間、オン/オフ、[再開時にログオン画面に戻る]")
SP_TEXT(FixFileExists, "Name a screen-saver file that exists.",
        "存在するスクリーン セーバーのファイルを指定してください。")
SP_TEXT(FixNotANumber,
        "Write a whole number: the time-out in seconds (600 is 10 minutes), on/off 1 (on) or 0 "
        "(off), secure 1 (ask for the password on resume) or 0 (do not ask).",
        "整数で書いてください: 待ち時間は秒数 (600 で 10 分)、オン/オフは 1 (オン) か 0 "
        "(オフ)、[再開時にログオン画面に戻る] は 1 (オン) か 0 (オフ) です。")
SP_TEXT(
    FixLow8Bits,
    "Write 1 or 0: on/off 1 turns the screen saver on and 0 off; secure 1 asks for the password "
    "on resume and 0 does not.",
    "1 か 0 を書いてください: オン/オフは 1 でスクリーン セーバーがオン、0 "
    "でオフになります。[再開時にログオン画面に戻る] は 1 でオン、0 でオフになります。")
SP_TEXT(FixWildcard, "Name one screen-saver file.",
        "スクリーン セーバーのファイルを 1 つ指定してください。")
SP_TEXT(FixNoSuchDay, "Write month then day, such as 0704 for 4 July (0229 is read in leap years).",
        "月、日の順に書いてください (例: 7月4日は 0704。0229 はうるう年に読み込まれます)。")
SP_TEXT(FixNotADateKey, "Write it as four digits, such as 0704 for 4 July.",
        "4 桁の数字で書いてください (例: 7月4日は 0704)。")
SP_TEXT(FixZeroByte, "Remove the zero byte; the file may be damaged or saved in another encoding.",
        "ゼロ バイトを削除してください。ファイルが壊れているか、別の文字コードで保存されている可能"
        "性があります。")
SP_TEXT(FixPolicy,
        "Ask whoever manages this PC, or remove the value under "
        "HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop.",
        "この PC の管理者に問い合わせるか、"
        "HKCU\\Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop の値を削除してくださ"
        "い。")
SP_TEXT(FixCurlyQuotes, "Type straight quotes (\") in place of the curly ones.",
        "全角の引用符の代わりに、半角の引用符 (\") を入力してください。")
SP_TEXT(FixRelativePath, "Write the file's full path, such as C:\\Windows\\System32\\Mystify.scr.",
        "ファイルのフル パスを書いてください (例: C:\\Windows\\System32\\Mystify.scr)。")
SP_TEXT(FixFullWidth,
        "Type the characters the format needs (digits, commas, =, quotes, ;, brackets and blanks) "
        "as half-width characters, with the input method off.",
        "書式に必要な文字 (数字、コンマ、=、引用符、;、角かっこ、空白) は、IME "
        "をオフにして半角で入力してください。")
SP_TEXT(FixUnlikelyValue, "Check that the value is the one you meant.",
        "意図した値かどうかを確認してください。")
// {1} the section's name.
SP_TEXT(FixHeaderAlone, "Write the header alone on its line: [{1}]",
        "見出しだけを 1 行に書いてください: [{1}]")
// {1} the key meant, {2} the key as written.
SP_TEXT(FixMonthFirst, "Write {1} in place of {2}: month first, then day.",
        "{2} の代わりに {1} と書いてください (月、日の順)。")
SP_TEXT(FixWriteInPlace, "Write {1} in place of {2}.", "{2} の代わりに {1} と書いてください。")
// {1} the line without its comment.
SP_TEXT(FixSemicolonKeep, "Put the comment on a line of its own, and leave this line as: {1}",
        "コメントは別の行に書き、この行は次のようにしてください: {1}")
// {1} the line with straight quotes.
SP_TEXT(FixCurlyQuotesLine, "Type straight quotes (\") in place of the curly ones: {1}",
        "全角の引用符の代わりに、半角の引用符 (\") を入力してください: {1}")
// {1} the time-out in seconds.
SP_TEXT(FixSecondsNoUnit, "Write the time-out as a number of seconds, without a unit: {1}.",
        "待ち時間は単位を付けずに秒数で書いてください: {1}")
// {1} the entry with the path quoted.
SP_TEXT(FixQuoteThePath, "Quote the path: {1}", "パスを引用符で囲んでください: {1}")
// {1} the line with half-width characters.
SP_TEXT(FixHalfWidthLine, "Type the line with half-width characters: {1}",
        "半角文字で次のように入力してください: {1}")
SP_TEXT(FixRelativePathNamed, "Write the file's full path, such as C:\\Windows\\System32\\{1}.",
        "ファイルのフル パスを書いてください (例: C:\\Windows\\System32\\{1})。")
SP_TEXT(FixTimeoutSeconds, "Write the time-out as a number of seconds, such as 600 for 10 minutes.",
        "待ち時間は秒数で書いてください (例: 10 分なら 600)。")
SP_TEXT(FixIdleSeconds, "Write the idle time in seconds, such as 600 for 10 minutes.",
        "待ち時間を秒数で書いてください (例: 10 分なら 600)。")
// {1} the time-out times 60, {2} the time-out.
SP_TEXT(FixMinutesMeant, "Write {1} for {2} minutes, or keep {2} if seconds are meant.",
        "{2} 分にする場合は {1} と書いてください。秒のつもりなら {2} のままでかまいません。")
// {1} 1 or 0, {2} the word written.
SP_TEXT(FixSecureWord,
        "Write {1} in place of \"{2}\": the secure item is 1 to ask for the password when the "
        "screen saver ends, or 0 not to ask.",
        "\"{2}\" の代わりに {1} と書いてください。[再開時にログオン画面に戻る] "
        "の項目は、オンにする場合は 1、オフにする場合は 0 です。")
SP_TEXT(FixSecure, "Write 1 to ask for the password when the screen saver ends, or 0 not to ask.",
        "[再開時にログオン画面に戻る] をオンにする場合は 1、オフにする場合は 0 と書いてください。")
SP_TEXT(FixActiveWord,
        "Write {1} in place of \"{2}\": the on/off item is 1 to turn the screen saver on, or 0 to "
        "turn it off.",
        "\"{2}\" の代わりに {1} と書いてください。オン/オフの項目は、スクリーン セーバーをオンにす"
        "る場合は 1、オフにする場合は 0 です。")
SP_TEXT(FixActive, "Write 1 to turn the screen saver on, or 0 to turn it off.",
        "スクリーン セーバーをオンにする場合は 1、オフにする場合は 0 と書いてください。")

// ---- The day's decision (Report): each step with its line
SP_TEXT(WhyNoScheduleSection, "There is no [Schedule] section, so no day has an entry of its own.",
        "[Schedule] セクションがないため、その日のエントリを持つ日はありません。")
// {1} the line of the [Schedule] header, {2} the date key.
SP_TEXT(WhyNoKey, "[Schedule] (line {1}) has no key {2}.",
        "[Schedule] ({1} 行目) にはキー {2} がありません。")
// {1} the date key, {2} its line.
SP_TEXT(WhyKeyUsable, "Key {1} on line {2} is usable, so the day's own entry applies.",
        "{2} 行目のキー {1} は使用できるため、その日のエントリが適用されます。")
// {1} the date key, {2} its line, {3} why it cannot be used (a Reason text).
SP_TEXT(WhyKeyUnusable, "Key {1} on line {2} cannot be used: {3}.",
        "{2} 行目のキー {1} は使用できません: {3}。")
SP_TEXT(WhyNoDefEnabled, "[OPTION] has no DefEnabled, so the default entry is off.",
        "[OPTION] に DefEnabled がないため、既定のエントリは無効です。")
// {1} the value of DefEnabled, {2} its line.
SP_TEXT(WhyDefEnabledOn, "DefEnabled={1} (line {2}) turns the default entry on.",
        "DefEnabled={1} ({2} 行目) により、既定のエントリは有効です。")
SP_TEXT(WhyDefEnabledOff, "DefEnabled={1} (line {2}) turns the default entry off.",
        "DefEnabled={1} ({2} 行目) により、既定のエントリは無効です。")
SP_TEXT(WhyNoDefScr, "There is no DefScr in [OPTION], so there is no default entry.",
        "[OPTION] に DefScr がないため、既定のエントリはありません。")
// {1} the line of DefScr.
SP_TEXT(WhyDefScrUsable, "DefScr (line {1}) is usable, so the default entry applies.",
        "DefScr ({1} 行目) は使用できるため、既定のエントリが適用されます。")
// {1} the line of DefScr, {2} why it cannot be used (a Reason text).
SP_TEXT(WhyDefScrUnusable, "DefScr (line {1}) cannot be used: {2}.",
        "DefScr ({1} 行目) は使用できません: {2}。")
SP_TEXT(WhyChangesNothing, "So SaverPlan changes nothing on this day.",
        "このため、この日は SaverPlan は何も変更しません。")

// ---- Set-up notes that are no problems (Report)
// {1} the schedule's folder.
SP_TEXT(NoteNoSaverPlan, "SaverPlan.exe is not in {1}, so this schedule is not the one it reads.",
        "{1} に SaverPlan.exe がないため、このスケジュールは SaverPlan が読み込むものではありませ"
        "ん。")
// {1} the program the task starts.
SP_TEXT(NoteTaskElsewhere,
        "The task \"SaverPlan\" starts {1}, not the SaverPlan.exe beside this schedule.",
        "タスク \"SaverPlan\" が起動するのは {1} で、このスケジュールと同じフォルダーにある "
        "SaverPlan.exe ではありません。")

// ---- The task's history (Report)
// {1} a date and time, "2024-07-04 00:00:30".
SP_TEXT(LastRunAt, "Last run: {1}.", "前回の実行時刻: {1}")
SP_TEXT(LastRunNone, "Last run: none yet.", "前回の実行時刻: まだありません。")
SP_TEXT(LastRunUnknown, "Last run: not told by Task Scheduler.",
        "前回の実行時刻: タスク スケジューラから取得できません。")
// {1} the result code with the system's text for it.
SP_TEXT(LastResult, "Last result: {1}.", "前回の実行結果: {1}")
SP_TEXT(LastResultUnknown, "Last result: not told by Task Scheduler.",
        "前回の実行結果: タスク スケジューラから取得できません。")
SP_TEXT(NextRunUnknown, "Next run: not told by Task Scheduler.",
        "次回の実行時刻: タスク スケジューラから取得できません。")
SP_TEXT(EnabledYes, "Enabled: yes.", "有効: はい")
SP_TEXT(EnabledNo, "Enabled: no.", "有効: いいえ")
SP_TEXT(EnabledUnknown, "Enabled: not told by Task Scheduler.",
        "有効: タスク スケジューラから取得できません。")

#include "bench/ScheduleText.h"

#include <array>

#include "app/Calendar.h"

namespace bench {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 10> kSaverNames{
    "Aquarium", "Starfield", "Mystify", "Flying Windows", "Bubbles",
    "Ribbons",  "3D Pipes",  "Marquee", "Photo Album",    "Northern Lights"};
constexpr std::array<std::int32_t, 5> kTimeouts{60, 300, 600, 900, 1800};

// A fixed scramble of (year block, day), so every size gets varied but reproducible values.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

EntryFields DayEntry(std::uint32_t block, std::uint32_t day) {
  const std::uint32_t h = Mix(block * 367U + day);
  EntryFields entry;
  if (h % 7 == 0) {
    entry.file = "D:\\Savers\\Blank.scr";
  } else {
    entry.file = "D:\\Savers\\";
    entry.file += kSaverNames[h % kSaverNames.size()];
    entry.file += ' ';
    entry.file += std::to_string(h / 16 % 50 + 1);
    entry.file += ".scr";
  }
  entry.timeout = kTimeouts[(h >> 4) % kTimeouts.size()];
  entry.active = (h >> 8) % 11 == 0 ? 0 : 1;
  entry.secure = static_cast<std::int32_t>((h >> 12) & 1U);
  return entry;
}

// The value as a person would type it: quoted only when the path holds a blank, and now and
// then with blanks after the commas.
std::string ValueText(const EntryFields& entry, bool spaced) {
  const bool quoted = entry.file.find(' ') != std::string::npos;
  const char* comma = spaced ? ", " : ",";
  std::string text;
  if (quoted) text += '"';
  text += entry.file;
  if (quoted) text += '"';
  for (const std::int32_t number : {entry.timeout, entry.active, entry.secure}) {
    text += comma;
    text += std::to_string(number);
  }
  return text;
}

class Writer {
 public:
  explicit Writer(const Sink& sink) : sink_(sink) {}

  void Line(std::string_view text) {
    buffer_ += text;
    buffer_ += "\r\n";
    ++lineBreaks_;
    if (buffer_.size() >= kFlushAt) Flush();
  }

  void Flush() {
    if (buffer_.empty()) return;
    sink_(buffer_);
    flushed_ += buffer_.size();
    buffer_.clear();
  }

  std::size_t Bytes() const { return flushed_ + buffer_.size(); }
  std::size_t LineBreaks() const { return lineBreaks_; }

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;

  const Sink& sink_;
  std::string buffer_;
  std::size_t flushed_ = 0;
  std::size_t lineBreaks_ = 0;
};

const EntryFields& DefaultEntry() {
  static const EntryFields entry{"D:\\Savers\\Default Saver.scr", 600, 1, 0};
  return entry;
}

void WriteOptions(Writer& out) {
  out.Line("; Screen savers by the calendar: one entry a day, the default for days without one.");
  out.Line("");
  out.Line("[OPTION]");
  out.Line("DefEnabled=1");
  out.Line("DefScr=" + ValueText(DefaultEntry(), false));
  out.Line("");
}

// The 366 dates of block `block`; gives the entry written for 1231.
EntryFields WriteYear(Writer& out, std::uint32_t block) {
  EntryFields last;
  std::uint32_t day = 0;
  for (int month = 1; month <= app::kMonths; ++month) {
    out.Line(std::string("; ") + std::string(kMonthNames[static_cast<std::size_t>(month - 1)]));
    for (int dayOfMonth = 1; dayOfMonth <= app::kMonthDays[month - 1]; ++dayOfMonth, ++day) {
      const std::uint32_t h = Mix(day * 31U + block);
      if (h % 29 == 0) out.Line("; a holiday: something brighter");
      last = DayEntry(block, day);
      const std::string key = app::DateKey({month, dayOfMonth});
      out.Line(key + (h % 13 == 0 ? " = " : "=") + ValueText(last, h % 5 == 0));
    }
    out.Line("");
  }
  return last;
}

std::string ToText(const std::function<ScheduleFacts(const Sink&)>& write, ScheduleFacts& facts) {
  std::string text;
  facts = write([&text](std::string_view piece) { text += piece; });
  text.shrink_to_fit();  // growth by doubling would leave up to twice the size allocated
  return text;
}

}  // namespace

ScheduleFacts WriteYearSchedule(const Sink& sink) {
  Writer out(sink);
  WriteOptions(out);
  out.Line("[Schedule]");
  ScheduleFacts facts;
  facts.dated = WriteYear(out, 0);
  out.Flush();
  facts.bytes = out.Bytes();
  facts.lineBreaks = out.LineBreaks();
  facts.dateKey = "1231";
  facts.fallback = DefaultEntry();
  return facts;
}

ScheduleFacts WriteLargeSchedule(std::size_t targetBytes, const Sink& sink) {
  Writer out(sink);
  WriteOptions(out);
  std::uint32_t block = 1;
  for (; out.Bytes() < targetBytes / 2; ++block) {
    out.Line("[Schedule " + std::to_string(1000 + block) + "]");
    WriteYear(out, block);
  }

  // The last entry of a date counts, so a lookup must read this whole section to find it.
  const EntryFields lastEntry{"D:\\Savers\\Final Saver.scr", 900, 1, 1};
  const std::string finalLine = "1231=" + ValueText(lastEntry, false);
  out.Line("[Schedule]");
  for (; out.Bytes() + finalLine.size() + 2 < targetBytes; ++block) {
    out.Line("; year " + std::to_string(block));
    WriteYear(out, block);
  }
  out.Line(finalLine);
  out.Flush();

  ScheduleFacts facts;
  facts.bytes = out.Bytes();
  facts.lineBreaks = out.LineBreaks();
  facts.dateKey = "1231";
  facts.dated = lastEntry;
  facts.fallback = DefaultEntry();
  return facts;
}

std::string YearScheduleText(ScheduleFacts& facts) {
  return ToText([](const Sink& sink) { return WriteYearSchedule(sink); }, facts);
}

std::string LargeScheduleText(std::size_t targetBytes, ScheduleFacts& facts) {
  return ToText([targetBytes](const Sink& sink) { return WriteLargeSchedule(targetBytes, sink); },
                facts);
}

}  // namespace bench

// One voice: the house terms of words/Glossary.txt hold in every text a person reads, in both
// languages: the catalogue, the READMEs, the sample schedules (the Japanese one decoded from code
// page 932) and the package's strings. Japanese sentences hold no English word other than a name,
// join their items with 、, write dates and times as Windows does, and every control they cite is
// one the window labels or Windows has.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/TaskTime.h"
#include "check/CheckTexts.h"
#include "edit/EditTexts.h"
#include "words/Dates.h"
#include "words/Texts.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace analysis {
namespace {

using words::Lang;

std::string ReadSource(const std::string& path) {
  std::ifstream file(std::string(SAVERPLAN_SOURCE_DIR "/") + path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Code page 932 bytes as UTF-8, by the system's own table.
std::string Cp932ToUtf8(const std::string& bytes) {
#ifdef _WIN32
  const int wide = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                      utf16.data(), wide);
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, utf8.data(), size, nullptr, nullptr);
  return utf8;
#else
  iconv_t convert = iconv_open("UTF-8", "CP932");
  if (convert == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = bytes;
  std::string out(bytes.size() * 2, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size();
  std::size_t room = out.size();
  const std::size_t done = iconv(convert, &from, &left, &to, &room);
  iconv_close(convert);
  if (done == static_cast<std::size_t>(-1)) return {};
  out.resize(out.size() - room);
  return out;
#endif
}

// Every text of the catalogue in `lang`, however its rows are laid out in files: the one place
// this test knows how the catalogue is reached.
std::vector<std::string> CatalogueTexts(Lang lang) {
  std::vector<std::string> texts;
  const auto add = [&texts, lang]<class Id>(Id) {
    const char* const* table = words::Catalogue<Id>::Texts(lang);
    for (std::size_t i = 0; i < words::Catalogue<Id>::kCount; ++i) texts.emplace_back(table[i]);
  };
  add(words::Text{});
  add(check::CheckText{});
  add(edit::EditText{});
  return texts;
}

bool HasJapanese(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// The strings of the package a person sees: its descriptions and messages, the Start menu's
// names and the entry in the list of installed apps, from its source and from the script that
// writes its Japanese.
std::vector<std::string> PackageTexts() {
  const std::string wxs = ReadSource("release/SaverPlan.wxs");
  std::vector<std::string> texts;
  static const std::regex kShown(
      R"re(\b(?:Description|Comments|DowngradeErrorMessage|Title)="([^"]*)"|<Shortcut\b[^>]*\bName="([^"]*)"|Id="ARP[A-Z]*"\s+Value="([^"]*)")re");
  for (auto it = std::sregex_iterator(wxs.begin(), wxs.end(), kShown); it != std::sregex_iterator();
       ++it)
    for (std::size_t group = 1; group < it->size(); ++group)
      if ((*it)[group].matched) {
        std::string text = (*it)[group].str();
        for (const auto& [entity, plain] :
             {std::pair<std::string_view, std::string_view>{"&quot;", "\""},
              {"&amp;", "&"},
              {"&lt;", "<"},
              {"&gt;", ">"}})
          for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, entity.size(), plain);
        texts.push_back(text);
      }
  // The Japanese that scripts/make-msi.sh writes into the built tables (wixl writes no text
  // beyond ASCII): every quoted text of the script that holds any.
  const std::string script = ReadSource("scripts/make-msi.sh");
  static const std::regex kQuoted(R"re("([^"\n]*)")re");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), kQuoted);
       it != std::sregex_iterator(); ++it)
    if (HasJapanese((*it)[1].str())) texts.push_back((*it)[1].str());
  return texts;
}

struct Source {
  std::string name;
  std::string text;
};

// What a person reads in one language, each text named for the failure it may give.
std::vector<Source> Sources(Lang lang) {
  std::vector<Source> sources;
  const std::vector<std::string> catalogue = CatalogueTexts(lang);
  for (std::size_t i = 0; i < catalogue.size(); ++i)
    sources.push_back({"catalogue row " + std::to_string(i) +
                           " (English: " + CatalogueTexts(Lang::En)[i].substr(0, 60) + ")",
                       catalogue[i]});
  if (lang == Lang::Ja) {
    sources.push_back({"release/README-ja.txt", ReadSource("release/README-ja.txt")});
    sources.push_back({"release/Schedule.example-ja.txt",
                       Cp932ToUtf8(ReadSource("release/Schedule.example-ja.txt"))});
  } else {
    sources.push_back({"release/README.txt", ReadSource("release/README.txt")});
    sources.push_back({"release/Schedule.example.txt", ReadSource("release/Schedule.example.txt")});
  }
  // The package's strings count in the language they are written in; an English-only package
  // gives no Japanese texts.
  for (const std::string& text : PackageTexts())
    if (HasJapanese(text) == (lang == Lang::Ja))
      sources.push_back({"release/SaverPlan.wxs: " + text, text});
  return sources;
}

std::vector<std::string> Split(std::string_view text, std::string_view by) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(by, at);
    std::string part(text.substr(at, end == std::string_view::npos ? end : end - at));
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\r')) part.pop_back();
    parts.push_back(part);
    if (end == std::string_view::npos) return parts;
    at = end + by.size();
  }
}

struct Term {
  std::string english;
  std::string japanese;
  std::vector<std::string> japaneseVariants;
  std::vector<std::string> englishVariants;
  std::vector<std::string> exceptions;
};

struct Glossary {
  std::vector<Term> terms;
  std::vector<std::string> names;
  std::vector<std::string> windowsJa;
  std::vector<std::string> windowsEn;
};

const Glossary& TheGlossary() {
  static const Glossary glossary = [] {
    Glossary g;
    std::istringstream lines(ReadSource("words/Glossary.txt"));
    const auto list = [](const std::string& column) {
      std::vector<std::string> items;
      for (std::string& item : Split(column, ";"))
        if (!item.empty()) items.push_back(item);
      return items;
    };
    for (std::string line; std::getline(lines, line);) {
      const std::size_t colon = line.find(": ");
      if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
      const std::string kind = line.substr(0, colon);
      std::vector<std::string> columns = Split(std::string_view(line).substr(colon + 2), "|");
      if (kind == "term") {
        columns.resize(5);
        g.terms.push_back(
            {columns[0], columns[1], list(columns[2]), list(columns[3]), list(columns[4])});
      } else {
        std::vector<std::string>& into = kind == "names"        ? g.names
                                         : kind == "windows-ja" ? g.windowsJa
                                                                : g.windowsEn;
        for (const std::string& column : columns)
          if (!column.empty()) into.push_back(column);
      }
    }
    return g;
  }();
  return glossary;
}

bool In(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// `text` with every occurrence of each of `words` blanked out, so that what is looked for next
// cannot be found inside them.
std::string Without(std::string text, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    for (std::size_t at; (at = text.find(word)) != std::string::npos;)
      text.replace(at, word.size(), std::string(word.size(), ' '));
  return text;
}

TEST(Glossary, IsReadWhole) {
  const Glossary& glossary = TheGlossary();
  EXPECT_GE(glossary.terms.size(), 15u);
  EXPECT_GE(glossary.names.size(), 30u);
  EXPECT_GE(glossary.windowsJa.size(), 20u);
  EXPECT_GE(glossary.windowsEn.size(), 20u);
  for (const Term& term : glossary.terms) {
    EXPECT_FALSE(term.english.empty() || term.japanese.empty()) << term.english;
    EXPECT_FALSE(term.japaneseVariants.empty() && term.englishVariants.empty()) << term.english;
    // The term itself is no variant of its own.
    for (const std::string& variant : term.japaneseVariants)
      EXPECT_EQ(Without(term.japanese, term.exceptions).find(variant), std::string::npos)
          << variant;
  }
  for (const Lang lang : {Lang::En, Lang::Ja})
    for (const Source& source : Sources(lang)) EXPECT_GT(source.text.size(), 0u) << source.name;
}

TEST(Glossary, NoTextHoldsAVariantOfATerm) {
  for (const Lang lang : {Lang::En, Lang::Ja})
    for (const Source& source : Sources(lang))
      for (const Term& term : TheGlossary().terms) {
        const std::string text = Without(source.text, term.exceptions);
        for (const std::string& variant :
             lang == Lang::Ja ? term.japaneseVariants : term.englishVariants)
          EXPECT_EQ(text.find(variant), std::string::npos)
              << source.name << " writes " << variant << " for " << term.english << ": use "
              << (lang == Lang::Ja ? term.japanese : term.english);
      }
}

// The English words of a Japanese text that are no names: each maximal run of letters standing
// alone between blanks, Japanese characters and punctuation. A run with a digit or a mark inside
// (a path, a file name, an option, a placeholder) is a value, left as written.
std::vector<std::string> EnglishWords(const std::string& text) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Names of more than one word ("Program Files") are passed over where they stand as words.
  std::string plain = text;
  for (const std::string& name : TheGlossary().names) {
    if (name.find(' ') == std::string::npos) continue;
    for (std::size_t at = plain.find(name); at != std::string::npos; at = plain.find(name, at + 1))
      if ((at == 0 || !letter(plain[at - 1])) &&
          (at + name.size() == plain.size() || !letter(plain[at + name.size()])))
        plain.replace(at, name.size(), std::string(name.size(), ' '));
  }
  std::vector<std::string> words;
  const auto ascii = [&plain](std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(plain[i]);
    return c > ' ' && c < 0x80;
  };
  for (std::size_t at = 0; at < plain.size();) {
    if (!ascii(at)) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < plain.size() && ascii(end)) ++end;
    std::string token = plain.substr(at, end - at);
    at = end;
    // Marks around a word; a dot in front is a file name's extension (.txt), left as written.
    const std::string_view edges = "()[]{},.:;!?\"'";
    while (!token.empty() && token.front() != '.' &&
           edges.find(token.front()) != std::string_view::npos)
      token.erase(0, 1);
    while (!token.empty() && edges.find(token.back()) != std::string_view::npos) token.pop_back();
    if (token.size() < 2 || !std::all_of(token.begin(), token.end(), letter)) continue;
    if (!In(TheGlossary().names, token)) words.push_back(token);
  }
  return words;
}

TEST(Glossary, JapaneseSentencesHoldNoEnglishWordsButNames) {
  // The check itself: an English word is found, a name, a path and an option are not.
  EXPECT_EQ(EnglishWords("起動できません: error 5"), std::vector<std::string>{"error"});
  EXPECT_EQ(EnglishWords("SaverPlan は C:\\Savers\\Snow.scr を /year で (Unicode) 表示"),
            std::vector<std::string>{});
  for (const Source& source : Sources(Lang::Ja)) {
    for (const std::string& word : EnglishWords(source.text))
      ADD_FAILURE() << source.name << " holds the English word \"" << word
                    << "\": write it in Japanese, or add it to the names of Glossary.txt if it "
                       "is a name";
  }
}

// The code point of the UTF-8 character that begins at `at`.
char32_t CodePointAt(const std::string& text, std::size_t at) {
  const auto byte = [&text](std::size_t i) -> char32_t {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const char32_t lead = byte(at);
  if (lead < 0x80) return lead;
  if (lead >= 0xF0)
    return (lead & 0x07) << 18 | (byte(at + 1) & 0x3F) << 12 | (byte(at + 2) & 0x3F) << 6 |
           (byte(at + 3) & 0x3F);
  if (lead >= 0xE0) return (lead & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 | (byte(at + 2) & 0x3F);
  return (lead & 0x1F) << 6 | (byte(at + 1) & 0x3F);
}

bool KanaOrKanji(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF);
}

// An English word and a Japanese one stand a blank apart (BOM 付き, SaverPlan が), as Windows
// writes them; only punctuation (、。「) touches a word.
TEST(Glossary, EnglishAndJapaneseWordsStandABlankApart) {
  for (const Source& source : Sources(Lang::Ja)) {
    const std::string& text = source.text;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) continue;
      std::size_t before = at;
      while (before > 0 && (static_cast<unsigned char>(text[before - 1]) & 0xC0) == 0x80) --before;
      const bool touches =
          (before > 0 && before < at && KanaOrKanji(CodePointAt(text, before - 1))) ||
          (at + 1 < text.size() && KanaOrKanji(CodePointAt(text, at + 1)));
      if (touches)
        ADD_FAILURE() << source.name << " sets an English word against a Japanese one: "
                      << text.substr(at >= 12 ? at - 12 : 0, 24);
    }
  }
}

// A half-width comma beside a Japanese character, a blank aside: Japanese items are joined by 、.
TEST(Glossary, JapaneseItemsAreJoinedByTheIdeographicComma) {
  const auto wide = [](const std::string& text, std::size_t at) {
    return at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80;
  };
  for (const Source& source : Sources(Lang::Ja)) {
    const std::string& text = source.text;
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at + 1)) {
      const std::size_t before = at >= 2 && text[at - 1] == ' ' ? at - 2 : at - 1;
      const std::size_t after = text[at + 1 < text.size() ? at + 1 : at] == ' ' ? at + 2 : at + 1;
      if ((at > 0 && wide(text, before)) || wide(text, after))
        ADD_FAILURE() << source.name << " joins Japanese by a half-width comma: "
                      << text.substr(at >= 30 ? at - 30 : 0, 60);
    }
  }
}

// Dates as Windows shows them in Japanese, 2026/12/16, and times 0:00:30, as Task Scheduler does;
// never ISO's 2026-12-16 or 00:00:30.
TEST(Glossary, JapaneseDatesAndTimesAreWindowsOwn) {
  static const std::regex kIso(R"re([0-9]{4}-[0-9]{2}-[0-9]{2}|(^|[^0-9:])0[0-9]:[0-9]{2})re");
  for (const Source& source : Sources(Lang::Ja)) {
    std::smatch found;
    if (std::regex_search(source.text, found, kIso))
      ADD_FAILURE() << source.name << " writes a date or time as ISO does: " << found.str(0);
  }
  const platform::LocalTime time{2026, 12, 16, 0, 0, 30};
  EXPECT_EQ(words::TimeText(Lang::Ja, time), "2026/12/16 0:00:30");
  EXPECT_EQ(words::TimeText(Lang::Ja, {2027, 1, 2, 13, 5, 9}), "2027/01/02 13:05:09");
  EXPECT_EQ(words::TimeText(Lang::En, time), "2026-12-16 00:00:30");
}

// What a text cites as a control must be there: one of the window's labels (its mnemonic and
// trailing colon or dots aside), a sentence the programs say, or Windows' own name.
std::vector<std::string> Labels(Lang lang) {
  std::vector<std::string> labels;
  for (std::string text : CatalogueTexts(lang)) {
    static const std::regex kMnemonic(R"re(\(&[A-Z]\)|&)re");
    const bool control = std::regex_search(text, kMnemonic);
    text = std::regex_replace(text, kMnemonic, "");
    // A control's label with a hint behind it: "カレンダー (日をクリック。…):" is カレンダー.
    if (const std::size_t hint = text.find(" ("); control && hint != std::string::npos)
      labels.push_back(text.substr(0, hint));
    while (!text.empty() && (text.back() == ':' || text.back() == '.')) text.pop_back();
    if (text.size() > 2 && text.front() == '[' && text.back() == ']')
      text = text.substr(1, text.size() - 2);
    labels.push_back(text);
  }
  return labels;
}

bool Said(Lang lang, const std::string& cited) {
  for (const std::string& text : CatalogueTexts(lang))
    if (text.find(cited) != std::string::npos) return true;
  return false;
}

// Whether `cited` is a heading of `text`: a line of its own, with or without a note in
// parentheses behind it.
bool Heading(const std::string& text, const std::string& cited) {
  for (const std::string& line : Split(text, "\n"))
    if (line == cited || line.starts_with(cited + " (")) return true;
  return false;
}

// `text` as one line: a line break and the next line's indent are a blank, or nothing between two
// Japanese characters, which take no blank between them.
std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\n') {
      line += text[at];
      continue;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::size_t next = at + 1;
    while (next < text.size() && text[next] == ' ') ++next;
    if (!(HasJapanese(line.substr(line.empty() ? 0 : line.size() - 1)) &&
          HasJapanese(text.substr(next, 1))))
      line += ' ';
    at = next - 1;
  }
  return line;
}

TEST(Glossary, EveryControlCitedIsTheWindowsOrWindowsOwn) {
  const Glossary& glossary = TheGlossary();
  const std::vector<std::string> labelsJa = Labels(Lang::Ja);
  const std::vector<std::string> labelsEn = Labels(Lang::En);
  // Japanese: [names] of controls, 「sentences」 the programs or Windows say.
  for (const Source& source : Sources(Lang::Ja)) {
    // A command's syntax ("SaverPlanCheck [/year]") and the brackets named as characters ('[')
    // cite nothing.
    std::string lines;
    for (const std::string& line : Split(source.text, "\n"))
      if (!line.starts_with("SaverPlanCheck ")) lines += line + "\n";
    const std::string text = OneLine(Without(lines, {"'['", "']'"}));
    static const std::regex kCited(R"re(\[([^\]]*)\]|「([^」]*)」)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCited);
         it != std::sregex_iterator(); ++it) {
      const bool bracket = (*it)[1].matched;
      const std::string cited = bracket ? (*it)[1].str() : (*it)[2].str();
      // Section headers ([OPTION]) and marks ([ ]) are the file's own; a character in 「 」 is
      // one shown as itself.
      if (!HasJapanese(cited) || cited.size() <= 3 || cited.find('{') != std::string::npos)
        continue;
      // A heading of the same text, cited in 「 」, is known too.
      const bool known = In(glossary.windowsJa, cited) || In(labelsJa, cited) ||
                         (!bracket && (Said(Lang::Ja, cited) || Heading(source.text, cited)));
      EXPECT_TRUE(known) << source.name << " cites " << (bracket ? "[" : "「") << cited
                         << (bracket ? "]" : "」")
                         << ", which is neither a label of the window nor Windows' own name";
    }
  }
  // English: "names" in double quotes, in the README (where values are written without them).
  const std::string readme = ReadSource("release/README.txt");
  const std::string text = OneLine(readme);
  static const std::regex kQuoted(R"re("([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kQuoted);
       it != std::sregex_iterator(); ++it) {
    const std::string cited = (*it)[1].str();
    if (cited.find_first_of("\\/@{") != std::string::npos) continue;  // a path or a command
    const bool known = In(glossary.windowsEn, cited) || In(labelsEn, cited) ||
                       Said(Lang::En, cited) || Heading(readme, cited);
    EXPECT_TRUE(known) << "release/README.txt cites \"" << cited
                       << "\", which is neither a label of the window nor Windows' own name";
  }
}

}  // namespace
}  // namespace analysis

// Append-only writers for the formats the checker writes: plain text, JSON and markup (the HTML
// page). Each escapes what it is given as text in its own way, so that no view
// decides escaping call by call: a catalogue text or a value from the schedule that holds '&', '<'
// or '"' comes out right in every format. Only the format's own syntax goes in unescaped (Raw).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/Words.h"

namespace check {

enum class Format : unsigned char {
  Text,    // as it stands
  Json,    // the inside of a JSON string
  Markup,  // HTML or XML text and attribute values (quoted with '"')
};

// The one escaper of each format: appends `text` (UTF-8) to `out`.
void AppendEscaped(std::string& out, Format format, std::string_view text);

// A writer says catalogue texts in the language it is made with.
class Writer {
 public:
  Writer(std::string& out, Format format, words::Lang lang = words::Lang::En)
      : out_(out), format_(format), lang_(lang) {}

  // The format's own syntax, as it stands: tags, punctuation, indentation.
  Writer& Raw(std::string_view syntax);
  // Text (UTF-8), escaped for the format.
  Writer& Put(std::string_view text);
  Writer& Put(const std::string& text) { return Put(std::string_view(text)); }
  Writer& Put(const char* text) { return Put(std::string_view(text)); }
  // A typed argument: a number in decimal, ANSI text converted, markup as it stands.
  Writer& Put(const words::Arg& arg);
  Writer& Number(std::int64_t number);
  // The catalogue text `id` of its part in the writer's language, filled with `args`, escaped as
  // text.
  template <class Id>
  Writer& Say(Id id, std::initializer_list<words::Arg> args = {}) {
    return Fill(words::Catalogue<Id>::TextOf(lang_, id), args);
  }
  // `pattern` with each placeholder {1} to {9} replaced by that argument (1-based), the pattern's
  // own words escaped as text; a placeholder with no argument, and any other brace, stays.
  Writer& Fill(std::string_view pattern, std::initializer_list<words::Arg> args);
  // <tag>text</tag>, the text escaped.
  Writer& Element(std::string_view tag, std::string_view text);
  Writer& NewLine() { return Raw("\n"); }

  Format Kind() const { return format_; }
  words::Lang Lang() const { return lang_; }

 private:
  std::string& out_;
  Format format_;
  words::Lang lang_;
};

// JSON on top of a Writer: the structure (objects, arrays, keys, commas) is kept here, so a view
// names only keys and values.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out, words::Lang lang = words::Lang::En)
      : w_(out, Format::Json, lang) {}

  JsonWriter& Object();
  JsonWriter& Array();
  JsonWriter& End();  // of the innermost object or array
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view text);
  JsonWriter& String(const std::string& text) { return String(std::string_view(text)); }
  JsonWriter& String(const char* text) { return String(std::string_view(text)); }
  JsonWriter& String(const std::optional<std::string>& text);  // null when none
  JsonWriter& Number(std::int64_t number);
  JsonWriter& Number(const std::optional<std::int64_t>& number);  // null when none
  JsonWriter& Bool(bool value);
  JsonWriter& Bool(const std::optional<bool>& value);  // null when none
  JsonWriter& Null();
  // The catalogue text `id`, filled, as a JSON string.
  template <class Id>
  JsonWriter& Say(Id id, std::initializer_list<words::Arg> args = {}) {
    BeforeValue();
    w_.Raw("\"").Say(id, args).Raw("\"");
    return *this;
  }
  // Each text as a string of an array.
  JsonWriter& Strings(const std::vector<std::string>& texts);

 private:
  void BeforeValue();
  JsonWriter& Open(char bracket);

  Writer w_;
  std::vector<char> closers_;  // the brackets still open, innermost last
  bool first_ = true;          // no value yet in the innermost object or array
  bool afterKey_ = false;
};

}  // namespace check

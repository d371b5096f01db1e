#include "check/Writer.h"

namespace check {

namespace {

void AppendJson(std::string& out, std::string_view text) {
  std::size_t plain = 0;  // the start of the run not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out.append(text, plain, text.size() - plain);
}

// The five characters of markup, escaped alike in text and in attributes quoted with '"'. A
// character reference for the apostrophe: HTML 4 knows no &apos;, XML knows both.
void AppendMarkup(std::string& out, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view escaped;
    switch (text[i]) {
      case '&':
        escaped = "&amp;";
        break;
      case '<':
        escaped = "&lt;";
        break;
      case '>':
        escaped = "&gt;";
        break;
      case '"':
        escaped = "&quot;";
        break;
      case '\'':
        escaped = "&#39;";
        break;
      default:
        continue;
    }
    out.append(text, plain, i - plain);
    out += escaped;
    plain = i + 1;
  }
  out.append(text, plain, text.size() - plain);
}

}  // namespace

void AppendEscaped(std::string& out, Format format, std::string_view text) {
  switch (format) {
    case Format::Text:
      out += text;
      return;
    case Format::Json:
      AppendJson(out, text);
      return;
    case Format::Markup:
      AppendMarkup(out, text);
      return;
  }
}

Writer& Writer::Raw(std::string_view syntax) {
  out_ += syntax;
  return *this;
}

Writer& Writer::Put(std::string_view text) {
  AppendEscaped(out_, format_, text);
  return *this;
}

Writer& Writer::Put(const words::Arg& arg) {
  switch (arg.kind()) {
    case words::Arg::Kind::Utf8:
      return Put(arg.text());
    case words::Arg::Kind::Ansi: {
      const std::string utf8 = arg.toUtf8()(arg.text());
      return Put(std::string_view(utf8));
    }
    case words::Arg::Kind::Signed:
    case words::Arg::Kind::Unsigned:
      // Digits need no escaping in any format.
      words::AppendArg(out_, arg);
      return *this;
    case words::Arg::Kind::Markup:
      return Raw(arg.text());
  }
  return *this;
}

Writer& Writer::Number(std::int64_t number) {
  words::AppendNumber(out_, number);
  return *this;
}

Writer& Writer::Fill(std::string_view pattern, std::initializer_list<words::Arg> args) {
  words::ForEachPart(
      pattern, std::span<const words::Arg>(args.begin(), args.size()),
      [this](std::string_view text) { Put(text); }, [this](const words::Arg& arg) { Put(arg); });
  return *this;
}

Writer& Writer::Element(std::string_view tag, std::string_view text) {
  Raw("<").Raw(tag).Raw(">").Put(text);
  return Raw("</").Raw(tag).Raw(">");
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!closers_.empty() && !first_) w_.Raw(",");
  first_ = false;
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  w_.Raw(std::string_view(&bracket, 1));
  closers_.push_back(bracket == '{' ? '}' : ']');
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::Object() {
  return Open('{');
}

JsonWriter& JsonWriter::Array() {
  return Open('[');
}

JsonWriter& JsonWriter::End() {
  const char closer = closers_.back();
  closers_.pop_back();
  w_.Raw(std::string_view(&closer, 1));
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  w_.Raw("\"").Put(key).Raw("\":");
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  w_.Raw("\"").Put(text).Raw("\"");
  return *this;
}

JsonWriter& JsonWriter::String(const std::optional<std::string>& text) {
  return text ? String(*text) : Null();
}

JsonWriter& JsonWriter::Number(std::int64_t number) {
  BeforeValue();
  w_.Number(number);
  return *this;
}

JsonWriter& JsonWriter::Number(const std::optional<std::int64_t>& number) {
  return number ? Number(*number) : Null();
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  w_.Raw(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Bool(const std::optional<bool>& value) {
  return value ? Bool(*value) : Null();
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  w_.Raw("null");
  return *this;
}

JsonWriter& JsonWriter::Strings(const std::vector<std::string>& texts) {
  Array();
  for (const std::string& text : texts) String(text);
  return End();
}

}  // namespace check

#include "platform/IniText.h"

#include <cstring>

#include "platform/AnsiText.h"

namespace platform {

bool LineReader::Next(std::string_view& line) {
  if (done_) return false;
  const char* begin = text_.data() + pos_;
  // Two memchr searches beat a byte loop over CR and LF: the next LF, then a CR in front of it.
  // The LF found is kept, so a file of CRs alone is not searched to its end for every line.
  if (pos_ == 0 || nextLf_ < pos_) {
    const void* lf = std::memchr(begin, '\n', text_.size() - pos_);
    nextLf_ =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text_.data()) : text_.size();
    CountWork(nextLf_ - pos_);
  }
  const std::size_t upToLf = nextLf_ - pos_;
  const char* cr = static_cast<const char*>(std::memchr(begin, '\r', upToLf));
  const std::size_t length = cr ? static_cast<std::size_t>(cr - begin) : upToLf;
  CountWork(1 + length);
  line = std::string_view(begin, length);
  pos_ += length;
  if (pos_ == text_.size()) {
    done_ = true;  // the end of the text ends the last line
    return true;
  }
  if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  return true;
}

LineKind KindOf(std::string_view trimmed) {
  if (trimmed.empty()) return LineKind::Empty;
  // Only a ';' that begins the line makes a comment; one after a value belongs to the value
  // ("DefEnabled=1 ;on" is off). Existing schedule files rely on it.
  if (trimmed.front() == ';') return LineKind::Comment;
  if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2)
    return LineKind::Header;
  if (trimmed.find('=') != std::string_view::npos) return LineKind::Entry;
  return LineKind::Bare;
}

std::string_view HeaderName(std::string_view trimmed) {
  return Trim(trimmed.substr(1, trimmed.size() - 2));
}

NameValue SplitEntry(std::string_view trimmed) {
  const std::size_t eq = trimmed.find('=');
  return {Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))};
}

}  // namespace platform

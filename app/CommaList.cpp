#include "app/CommaList.h"

namespace app {

namespace {

using platform::IsBlank;

class Scanner {
 public:
  Scanner(const platform::LeadByteSet& leads, std::string_view text) : leads_(leads), text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Here() const { return text_[pos_]; }
  bool IsLast() const { return pos_ + 1 == text_.size(); }
  void Step() { pos_ += platform::CharSize(leads_, text_, pos_); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(static_cast<unsigned char>(Here()))) Step();
  }

  // From here up to, not including, the first blank, comma or end of text.
  std::string PlainItem() {
    const std::size_t begin = pos_;
    while (!AtEnd() && Here() != ',' && !IsBlank(static_cast<unsigned char>(Here()))) Step();
    return std::string(text_.substr(begin, pos_ - begin));
  }

  // Here is the opening quote. A pair of quotes stands for one; with no closing quote the item
  // is the rest of the text.
  std::string QuotedItem() {
    std::string item;
    Step();
    while (!AtEnd()) {
      if (Here() == '"') {
        Step();
        if (AtEnd() || Here() != '"') return item;  // the closing quote
      }
      const std::size_t begin = pos_;
      Step();
      item.append(text_.substr(begin, pos_ - begin));
    }
    return item;
  }

 private:
  const platform::LeadByteSet& leads_;
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

void SplitCommaList(const platform::LeadByteSet& leads, std::string_view Text, ItemList& Items) {
  Items.clear();
  Scanner scan(leads, Text);
  scan.SkipBlanks();
  while (!scan.AtEnd()) {
    Items.push_back(scan.Here() == '"' ? scan.QuotedItem() : scan.PlainItem());
    scan.SkipBlanks();
    if (!scan.AtEnd() && scan.Here() == ',') {
      // A comma that ends the text still opens one more, empty item: existing schedule files rely
      // on it, as "a.scr,600,1," has four items and is a usable entry with Secure 0.
      if (scan.IsLast()) Items.emplace_back();
      scan.Step();
      scan.SkipBlanks();
    }
    // Otherwise the next item begins right here: blanks alone, and the end of a quoted item,
    // separate items as a comma does.
  }
}

}  // namespace app

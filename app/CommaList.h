// Splitting an entry value into its items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AnsiText.h"

namespace app {

// The item list of a split value: items in text order, empty ones and duplicates kept.
using ItemList = std::vector<std::string>;

// Empties Items, then appends the items of Text. Items are separated by a comma, by blanks or by
// both; an item that begins with '"' is quoted and may hold blanks, commas and doubled quotes.
// Only the first byte of a character is compared, so a double-byte character is never cut. The
// capitalised parameter names are the established declaration's own.
void SplitCommaList(const platform::LeadByteSet& leads, std::string_view Text, ItemList& Items);

}  // namespace app

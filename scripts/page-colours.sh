# Sourced by scripts/test.sh: the year page's colours that its checks look for in the rendered
# page, read from where the page is drawn (check/YearPage.h: its palette; check/YearPage.cpp: the style of a day
# with no saver), so they are stated once.
palette=$(grep -o '{"#[0-9a-f]*", "#[0-9a-f]*", "#[0-9a-f]*"}' check/YearPage.h)
page_saver_a=$(echo "$palette" | sed -n '1s/{"\(#[0-9a-f]*\)".*/\1/p')        # saver A, dated days
page_saver_b_light=$(echo "$palette" | sed -n '2s/{"#[0-9a-f]*", "\(#[0-9a-f]*\)".*/\1/p')  # B's tint
page_no_saver=$(grep -o '\.none{background:#[0-9a-f]*}' check/YearPage.cpp | sed 's/.*:\(#[0-9a-f]*\)}/\1/')
if [ -z "$page_saver_a" ] || [ -z "$page_saver_b_light" ] || [ -z "$page_no_saver" ]; then
  echo "page-colours: cannot read the palette from check/YearPage.h and YearPage.cpp" >&2
  return 1
fi

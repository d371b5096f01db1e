# Sourced by scripts/test.sh: the year page's colours that its checks look for in the rendered
# page, as check/YearPage.cpp draws them (its palette and the style of a day with no saver).
page_saver_a='#4e79a7'       # the first saver's colour, on its dated days
page_saver_b_light='#fad2aa' # the second saver's lighter tint, on the default entry's days
page_no_saver='#d4d4d4'      # a day where nothing applies

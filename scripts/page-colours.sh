# Sourced by scripts/test.sh: `page_colours FIXTURE...` sets the year page's colours that its
# checks look for in the rendered page (page_saver_a, page_saver_b_light, page_no_saver), as the
# page fixture prints them (`year_page_fixture --colours`, from the palette the page paints with),
# so they are stated once, in C++. FIXTURE is the command that runs it ("$WINE" before a .exe).
page_colours() {
  local output name value
  page_saver_a="" page_saver_b_light="" page_no_saver=""
  if ! output=$("$@" --colours); then
    echo "page-colours: $* --colours failed" >&2
    return 1
  fi
  while read -r name value; do
    value=${value%$'\r'}  # a Windows program's line ends
    [[ $value =~ ^#[0-9a-f]{6}$ ]] || continue
    case $name in
      saver-a) page_saver_a=$value ;;             # saver A, on its dated days
      saver-b-light) page_saver_b_light=$value ;; # saver B's tint, on the default entry's days
      no-saver) page_no_saver=$value ;;           # a day where nothing applies
    esac
  done <<<"$output"
  if [ -z "$page_saver_a" ] || [ -z "$page_saver_b_light" ] || [ -z "$page_no_saver" ]; then
    echo "page-colours: $* --colours printed no colours as #rrggbb:" >&2
    echo "$output" >&2
    return 1
  fi
}

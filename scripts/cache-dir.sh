# Sourced by the scripts (sh or bash): sets saverplan_cache to the folder kept between runs, outside
# the work tree: the 32-bit Wine and the fuzzers' corpora. SAVERPLAN_CACHE moves it.
saverplan_cache=${SAVERPLAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/saverplan}

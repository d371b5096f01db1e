# Sourced by the scripts that run the programs under Wine: a folder of this machine as the
# programs see it, and the small schedules the scripts give them.

# The Windows path of DIR (absolute) under Wine: drive Z: is the root of this machine.
windows_path() {
  printf 'Z:%s' "$1" | tr / '\\'
}

# The text of a schedule, with CR LF line ends, whose savers are in DIR: Plain.scr (600 s, on, no
# password) as the enabled default, then each DAY given as MMDD=FILE,TIMEOUT,ACTIVE,SECURE with
# FILE in DIR ("0101=Snow.scr,300,1,1").
#   schedule_text DIR [DAY...]
schedule_text() {
  local windows day
  windows=$(windows_path "$1")
  shift
  printf '[OPTION]\r\nDefEnabled=1\r\nDefScr=%s\\Plain.scr,600,1,0\r\n[Schedule]\r\n' "$windows"
  for day in "$@"; do
    printf '%s=%s\\%s\r\n' "${day%%=*}" "$windows" "${day#*=}"
  done
}

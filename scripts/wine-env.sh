# Sourced by the scripts: a private X display and a scratch Wine prefix for this run.
# Sets DISPLAY, WINEPREFIX, WINEDEBUG and WINE, and stops both again when the script exits, beside
# the script's own EXIT trap (set before or after, with on_exit from scripts/on-exit.sh).
# WINE may name another loader (scripts/wine32 for the i686 build).
source "$(dirname "${BASH_SOURCE[0]}")/on-exit.sh"
WINE=${WINE:-/usr/lib/wine/wine64}
export WINEDEBUG=-all
# No prompts to install Mono or Gecko when a prefix is made: the program needs neither.
export WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEPREFIX="$(mktemp -d /tmp/saverplan-wine.XXXXXX)/prefix"
mkdir -p "$(dirname "$WINEPREFIX")"

xvfb_pid=""
wine_cleanup() {
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1 || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" >/dev/null 2>&1 || true
  rm -rf "$(dirname "$WINEPREFIX")"
}
on_exit wine_cleanup

# Whether the X server of display $1 takes a connection: xdpyinfo (x11-utils) asks it, else its
# socket is there.
xvfb_answers() {
  if command -v xdpyinfo >/dev/null; then
    timeout 5 xdpyinfo -display ":$1" >/dev/null 2>&1
  else
    [ -S "/tmp/.X11-unix/X$1" ]
  fi
}

# An Xvfb on a free display, used only once it answers. Another run may take the display between
# the look and the start: that Xvfb ends at once, and the next display is tried.
xvfb_log=$(dirname "$WINEPREFIX")/xvfb.log
xvfb_state=none
for display in $(seq 90 140); do
  if [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; then continue; fi
  # As large as the largest virtual desktop the tests and screenshots make (1920x1080).
  Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >"$xvfb_log" 2>&1 &
  xvfb_pid=$!
  xvfb_state=silent
  for _ in $(seq 100); do  # up to about 10 s
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      xvfb_state=ended
      break
    fi
    if xvfb_answers "$display"; then
      xvfb_state=answers
      break
    fi
    sleep 0.1
  done
  [ "$xvfb_state" = ended ] || break
  xvfb_pid=""
done
if [ "$xvfb_state" != answers ]; then
  case $xvfb_state in
    none) echo "wine-env: no free X display from :90 to :140 for Xvfb" >&2 ;;
    silent) echo "wine-env: Xvfb on :$display did not answer within 10 s" >&2 ;;
    ended) echo "wine-env: Xvfb ended on every display tried, last :$display" >&2 ;;
  esac
  [ ! -s "$xvfb_log" ] || sed 's/^/  Xvfb: /' "$xvfb_log" >&2
  return 1
fi
export DISPLAY=":$display"

# Make the prefix now (about ten seconds) and keep its wineserver alive between programs. Its
# output goes to a file: Wine's background processes, started by the first program of a session,
# keep that program's output open, and CTest would wait for it.
wine_log=$(dirname "$WINEPREFIX")/wine-env.log
if ! "$WINE" wineboot -i >"$wine_log" 2>&1; then
  echo "wine-env: wineboot -i could not make the Wine prefix $WINEPREFIX" >&2
  tail -n 20 "$wine_log" | sed 's/^/  wineboot: /' >&2
  return 1
fi
# The service manager of the session that made the prefix refuses to start services on demand
# (database locked, then timeouts), so Task Scheduler's Connect gives 0x80041315 (service not
# running). A session started afresh starts the Schedule service at once; it is started here, as
# Windows runs it always. Should it not start, the session is started afresh once more, up to three
# times in all. One session serves the whole run, ended by wine_cleanup: a server that ends when
# idle makes the next program the first of a new session, whose background programs then inherit
# its output (CTest's pipe) and hold it open.
wine_schedule=""
for attempt in 1 2 3; do
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p >/dev/null 2>&1 || true
  # 0: started; 1 and "already running" is as good.
  if "$WINE" net start Schedule >"$wine_log" 2>&1 || grep -q 'already running' "$wine_log"; then
    wine_schedule=started
    break
  fi
done
if [ -z "$wine_schedule" ]; then
  echo "wine-env: Task Scheduler (net start Schedule) did not start in $WINEPREFIX, tried $attempt times" >&2
  sed 's/^/  net start: /' "$wine_log" >&2
  return 1
fi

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

for display in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

wine_cleanup() {
  WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  rm -rf "$(dirname "$WINEPREFIX")"
}
on_exit wine_cleanup

# Make the prefix now (about ten seconds) and keep its wineserver alive between programs.
"$WINE" wineboot -i >/dev/null 2>&1 || true
# The service manager of the session that made the prefix refuses to start services on demand
# (database locked, then timeouts), so Task Scheduler's Connect gives 0x80041315 (service not
# running). A session started afresh starts the Schedule service at once; it is started here, as
# Windows runs it always, and with output elsewhere: Wine's background processes, started by the
# first program of a session, keep that program's output open, and CTest would wait for it.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
# One session for the whole run, ended by wine_cleanup: a server that ends when idle makes the
# next program the first of a new session, whose background programs then inherit its output
# (CTest's pipe) and hold it open.
wineserver -p >/dev/null 2>&1 || true
"$WINE" net start Schedule >/dev/null 2>&1 || true

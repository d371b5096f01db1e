# Sourced by the scripts: one run at a time where two at once would spoil each other's work (the
# 32-bit Wine's cache, a build folder, the system's packages).
#   locked FILE WHAT COMMAND...   runs COMMAND while holding the lock on FILE (flock), waiting
#                                 first, and saying for what, while another run holds it
#   lock_held FILE                whether this run holds FILE's lock already: a script that runs
#                                 itself again under the lock, or one that it starts, goes on
#                                 without waiting for itself
# flock holds the lock for COMMAND, a program of its own, and closes the lock's descriptor before
# starting it, so nothing COMMAND leaves running (a wineserver, say) keeps the lock. The lock goes
# with the process: a run that dies frees it. SAVERPLAN_LOCK_WAIT is the most seconds to wait
# (default 3600), after which the run stops and says so.

lock_held() {
  case ":${SAVERPLAN_LOCKS_HELD:-}:" in *":$(realpath -m "$1"):"*) return 0 ;; esac
  return 1
}

locked() {
  local file what status=0 held
  file=$(realpath -m "$1")
  what=$2
  shift 2
  if lock_held "$file"; then
    "$@"
    return
  fi
  mkdir -p "$(dirname "$file")"
  held="${SAVERPLAN_LOCKS_HELD:+$SAVERPLAN_LOCKS_HELD:}$file"
  # 75: flock's own answer when the lock is taken (and, with -w, when the wait runs out).
  SAVERPLAN_LOCKS_HELD=$held flock -n -o -E 75 "$file" "$@" || status=$?
  [ "$status" -eq 75 ] || return "$status"
  echo "== Waiting for another run's $what to end (lock $file)" >&2
  status=0
  SAVERPLAN_LOCKS_HELD=$held flock -w "${SAVERPLAN_LOCK_WAIT:-3600}" -o -E 75 "$file" "$@" ||
    status=$?
  if [ "$status" -eq 75 ]; then
    echo "lock: another run still holds $file after ${SAVERPLAN_LOCK_WAIT:-3600} s; stopped" >&2
    return 1
  fi
  return "$status"
}

# A script's first step: unless this run holds FILE's lock, runs the script again (SCRIPT, its path
# from the current folder, with its ARGS) holding it, and ends with its exit code; in the run that
# holds the lock, goes on.
#   rerun_locked FILE WHAT SCRIPT ARGS...
rerun_locked() {
  local file=$1 what=$2 status=0
  shift 2
  lock_held "$file" && return 0
  locked "$file" "$what" bash "$@" || status=$?
  exit "$status"
}

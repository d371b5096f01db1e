# Sourced by the scripts: `on_exit COMMAND` runs COMMAND when the script exits, before whatever
# EXIT trap was set already, so that a sourced helper and the script that sources it each keep
# their own clean-up, whichever sets its trap first (the last set up is the first cleaned up).
on_exit() {
  local command=$1
  # `trap -p` quotes the trap as the shell reads it back; its third word is the command.
  eval "set -- $(trap -p EXIT)"
  trap -- "$command${3:+; $3}" EXIT
}

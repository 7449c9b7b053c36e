# Sourced by scripts that start programs in the background. Those end with the script, however it ends.

stop_jobs() {
    kill $(jobs -p) 2>/dev/null || true
    wait
}
trap stop_jobs EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# wait_for <what> <command>...
# Repeats the command until it succeeds. Gives up after two minutes, or once the program started last has ended.
wait_for() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        kill -0 $! 2>/dev/null && ((SECONDS < deadline)) || fail "Waited in vain for $1."
        sleep 0.1
    done
}

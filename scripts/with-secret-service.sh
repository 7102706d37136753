#!/usr/bin/env bash
# Runs a command inside its own D-Bus session with a fresh, unlocked Secret Service
# (gnome-keyring-daemon) whose keyring lives in a temporary folder, so that tests of the protected
# store never touch the user's own keyring. Usage: with-secret-service.sh COMMAND [ARGS...]
set -euo pipefail

if [ -z "${QUORRA_PRIVATE_SESSION_BUS:-}" ]; then
    for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
        command -v "$tool" >/dev/null || { echo "with-secret-service: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
    done
    export QUORRA_PRIVATE_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep --line-buffered -v 'Failed to set fd limit' >&2)
fi

scratch=$(mktemp -d)
keyring_pid=
cleanup() {
    [ -n "$keyring_pid" ] && kill "$keyring_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The keyring is created and unlocked with a throw-away password read from standard input.
printf 'quorra-tests' | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >/dev/null 2>&1 &
keyring_pid=$!
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q 'boolean true'; then
        break
    fi
    sleep 0.05
done
"$@"

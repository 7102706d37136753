#!/usr/bin/env bash
# Runs a command inside its own D-Bus session with a fresh, unlocked Secret Service
# (gnome-keyring-daemon) whose keyring lives in a temporary folder, so that tests of the protected
# store never touch the user's own keyring. Usage: with-secret-service.sh COMMAND [ARGS...]
set -euo pipefail

if [ -z "${QUORRA_PRIVATE_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "with-secret-service: dbus is missing (scripts/setup.sh)" >&2; exit 1; }
    command -v gnome-keyring-daemon >/dev/null || { echo "with-secret-service: gnome-keyring is missing (scripts/setup.sh)" >&2; exit 1; }
    export QUORRA_PRIVATE_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep --line-buffered -v 'Failed to set fd limit' >&2)
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The keyring is created and unlocked with a throw-away password read from standard input.
eval "$(printf 'quorra-tests' | gnome-keyring-daemon --daemonize --unlock --components=secrets)"
"$@"

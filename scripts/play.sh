#!/usr/bin/env bash
# Installs what is missing, builds the game and the local backend, starts the backend on a free
# loopback port, runs the game against it and stops the backend when the game ends (Ctrl-C
# included). Given --backend URL, the game talks to that backend and none is started. Arguments
# go to the game. The local backend keeps its data beside the game's, so a player stays registered.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

for argument in "$@"; do
  if [[ $argument == --backend ]]; then
    cmake --build "$root/build" --target landrix
    exec "$root/build/landrix" "$@"
  fi
done

cmake --build "$root/build" --target landrix landrix_backend
state="${XDG_DATA_HOME:-$HOME/.local/share}/landrix-backend"
mkdir -p "$state"
port_file=$(mktemp)
backend=""
stop_backend() {
  if [[ -n $backend ]]; then
    kill -TERM "$backend" 2>/dev/null || true
    wait "$backend" 2>/dev/null || true
  fi
  rm -f "$port_file" "$port_file.tmp"
}
trap stop_backend EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$root/build/landrix_backend" --port 0 --port-file "$port_file" --db "$state/backend.sqlite" &
backend=$!
for _ in $(seq 100); do
  [[ -s $port_file ]] && break
  kill -0 "$backend" 2>/dev/null || { echo "play.sh: the local backend did not start" >&2; exit 1; }
  sleep 0.1
done
[[ -s $port_file ]] || { echo "play.sh: the local backend gave no port" >&2; exit 1; }
"$root/build/landrix" --backend "http://127.0.0.1:$(<"$port_file")/" "$@"

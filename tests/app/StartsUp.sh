#!/usr/bin/env bash
# Runs landrix headless through its start-up twice: against the local backend on a free loopback
# port, where start-up reaches the application, and with nothing listening at the backend's
# address, where start-up holds at the no-internet popup; both runs exit 0 at their last frame.
# Arguments: the landrix executable, the landrix_backend executable, a scratch folder.
set -euo pipefail
landrix=$1
backend=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

"$backend" --port 0 --port-file "$work/port" --db "$work/backend.sqlite" >"$work/backend.log" 2>&1 &
backend_pid=$!
trap 'kill -TERM "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -s $work/port ]] && break
  sleep 0.1
done
[[ -s $work/port ]] || { echo "the local backend did not start:"; cat "$work/backend.log"; exit 1; }

# The player accepted the consent question in an earlier run, so the start-up does not wait for it.
run() {
  local name=$1
  shift
  mkdir -p "$work/$name/profiles"
  echo '{"Gdpr": {"Value": 1}}' >"$work/$name/profiles/Common.json"
  if ! "$landrix" --headless --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1; then
    echo "landrix ($name) exited with an error:"
    cat "$work/$name.log"
    exit 1
  fi
}

# The first measurement of the network comes 9 s of frames after launch; headless frames do not wait
# for the backend, so the run is long enough in frames for its replies to arrive.
run online --frames 30000 --backend "http://127.0.0.1:$(<"$work/port")/"
grep -q "start-up finished, services loaded" "$work/online.log" || {
  echo "landrix never reached StartGame with the backend:"
  cat "$work/online.log"
  exit 1
}

run offline --frames 3000 --backend "http://127.0.0.1:1/"
grep -q "the no-internet popup is shown" "$work/offline.log" || {
  echo "offline, landrix never showed the no-internet popup:"
  cat "$work/offline.log"
  exit 1
}
if grep -q "start-up finished, services loaded" "$work/offline.log"; then
  echo "offline, start-up went past the server service"
  exit 1
fi

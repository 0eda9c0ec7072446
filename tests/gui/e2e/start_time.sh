#!/usr/bin/env bash
# Start-up benchmark (not a test: no limit is checked): starts the real kelvora RUNS times
# (default 5) under Xvfb with openbox and prints, per run and as the median, the milliseconds
# from the process start until the shell is shown on its drawn home page (KELVORA_TIMING's
# "shell shown"), and until the start-up window was first painted ("start-up window shown").
# The network start-up runs as configured (none without a config.ini).
# Usage: start_time.sh <kelvora executable> <share/kelvora folder> [RUNS]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
runs="${3:-5}"
start_window_manager
printf '[general]\r\n' >config.ini

figures=()
for ((run = 1; run <= runs; run++)); do
  start_kelvora
  for ((i = 0; i < 300; i++)); do
    grep -qs "shell shown" kelvora.log && break
    kill -0 "$KELVORA_PID" 2>/dev/null || fail "kelvora ended during start-up"
    sleep 0.1
  done
  shown=$(sed -n 's/.*shell shown \([0-9]*\) ms.*/\1/p' kelvora.log)
  home=$(sed -n 's/.*home page loaded \([0-9]*\) ms.*/\1/p' kelvora.log)
  first=$(sed -n 's/.*start-up window shown \([0-9]*\) ms.*/\1/p' kelvora.log)
  [ -n "$shown" ] || { cat kelvora.log >&2; fail "no shell within 30 s"; }
  echo "run $run: start-up window painted at ${first:-?} ms, shell shown at ${shown} ms (home page loaded at ${home:-?} ms)"
  figures+=("$shown")
  kill "$KELVORA_PID"
  wait "$KELVORA_PID" 2>/dev/null || true
  KELVORA_PID=
done
median=$(printf '%s\n' "${figures[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "start to shell: median ${median} ms over ${runs} runs"

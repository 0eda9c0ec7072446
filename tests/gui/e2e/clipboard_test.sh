#!/usr/bin/env bash
# End-to-end: the real kelvora under Xvfb chooses the WeChat screen, copies it to the
# clipboard, and the picture is read back with xclip while the program runs; then the exit
# question: "No" keeps the program, "Yes" ends it with code 0.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

start_kelvora
choose_first_screen

click "按钮22"
wait_for "box:Ok"
xclip -selection clipboard -t image/png -o >clip.png || fail "xclip could not read the clipboard"
[ "$(identify -format '%wx%h' clip.png)" = "750x1334" ] || fail "the clipboard picture is not 750x1334"
identify -verbose clip.png | grep -q "Mock-up" || fail "the clipboard picture carries no mock-up label"
answer "box:Ok"

click "_close"
answer "box:No"
sleep 0.5
kill -0 "$KELVORA_PID" 2>/dev/null || fail "kelvora ended after No"
wait_for "按钮2"

click "_close"
answer "box:Yes" last
for ((i = 0; i < 100; i++)); do
  kill -0 "$KELVORA_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$KELVORA_PID" 2>/dev/null && fail "kelvora did not end after Yes"
wait "$KELVORA_PID" || fail "kelvora ended with code $?"
[ -f config.ini ] || fail "the settings were not saved"
echo "clipboard end-to-end: ok"

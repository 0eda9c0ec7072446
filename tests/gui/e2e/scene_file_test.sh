#!/usr/bin/env bash
# End-to-end: the real kelvora under Xvfb opens a scene file given on its command line, a
# message is sent through the editor, Ctrl+S saves it, and the file holds the message and
# still renders; the window title names the file and marks it while it is unsaved.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
cli="$(dirname "$KELVORA")/kelvora-cli"
KELVORA_DATA_DIR="$SHARE" "$cli" scene --page 1 --seed 7 --now 2026-05-01T09:41:00 -o chat.json
grep -q "e2e scene message" chat.json && fail "the scene holds the message before the test"

start_kelvora "$work/chat.json"
wait_for "按钮2" 30
shell=$(window_id "chat.json - Kelvora")

click "tab:选择夹2:1"
click "编辑框2"
xdotool key ctrl+a type --delay 30 "e2e scene message"
click "按钮2"
wait_until '[ "$(xdotool getwindowname "$shell")" = "chat.json* - Kelvora" ]' 10 \
  "the title does not mark the unsaved change ($(xdotool getwindowname "$shell"))"

xdotool key ctrl+s
wait_until 'grep -q "e2e scene message" chat.json' 10 "Ctrl+S did not write the message into chat.json"
wait_until '[ "$(xdotool getwindowname "$shell")" = "chat.json - Kelvora" ]' 10 \
  "the title still marks a change after saving"
KELVORA_DATA_DIR="$SHARE" "$cli" render --scene chat.json -o saved.png || fail "the saved scene does not render"
[ "$(identify -format '%wx%h' saved.png)" = "750x1334" ] || fail "saved.png is not 750x1334"

if [ -n "${KELVORA_E2E_KEEP:-}" ]; then
  cp chat.json saved.png "$KELVORA_E2E_KEEP"/
fi
echo "scene file end-to-end: ok"

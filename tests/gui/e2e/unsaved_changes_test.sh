#!/usr/bin/env bash
# End-to-end under a window manager (openbox): nothing is silently lost. With an opened scene
# changed, closing the program asks whether to save; "Cancel" keeps the program and the
# change, "Yes" writes the change into the file before the program ends.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
start_window_manager
cli="$(dirname "$KELVORA")/kelvora-cli"
KELVORA_DATA_DIR="$SHARE" "$cli" scene --page 1 --seed 7 --now 2026-05-01T09:41:00 -o chat.json

start_kelvora "$work/chat.json"
wait_for "按钮2" 30
shell=$(window_id "chat.json - Kelvora")
click "tab:选择夹2:1"
click "编辑框2"
xdotool key ctrl+a type --delay 30 "e2e unsaved message"
click "按钮2"
wait_until '[ "$(xdotool getwindowname "$shell")" = "chat.json* - Kelvora" ]' 10 "the change is not marked"

# Closing asks to leave, then whether to save; Cancel keeps everything.
# (The two boxes follow each other at once: the second is told apart by its Cancel.)
click "_close"
answer "box:Yes" last
wait_for "box:Cancel"
answer "box:Cancel"
sleep 0.5
kill -0 "$KELVORA_PID" 2>/dev/null || fail "Cancel ended the program"
[ "$(xdotool getwindowname "$shell")" = "chat.json* - Kelvora" ] || fail "Cancel lost the change mark"
grep -q "e2e unsaved message" chat.json && fail "Cancel saved the file"

# Yes saves, then the program ends.
click "_close"
answer "box:Yes" last
wait_for "box:Cancel"
answer "box:Yes" last
wait_until '! kill -0 "$KELVORA_PID" 2>/dev/null' 15 "kelvora did not end after saving"
grep -q "e2e unsaved message" chat.json || fail "the change was not saved on quitting"

echo "unsaved changes end-to-end: ok"

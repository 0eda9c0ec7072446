#!/usr/bin/env bash
# End-to-end under a window manager (openbox): "预览生成" and undo never lock the export. A
# message is sent, "预览生成" pressed, Ctrl+Z pressed until the message is gone, Ctrl+S saves;
# export still writes a picture, the saved scene holds no state of the shell's buttons, and
# opening it again still exports.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
start_window_manager
cli="$(dirname "$KELVORA")/kelvora-cli"
KELVORA_DATA_DIR="$SHARE" "$cli" scene --page 1 --seed 7 --now 2026-05-01T09:41:00 -o chat.json
mkdir out
printf '[general]\r\noutfile=%s\r\n' "$work/out" >config.ini

start_kelvora "$work/chat.json"
wait_for "按钮2" 30
click "tab:选择夹2:1"
click "编辑框2"
xdotool key ctrl+a type --delay 30 "e2e undo message"
click "按钮2"
click "Draw"
xdotool key ctrl+z ctrl+z ctrl+z
sleep 0.5
xdotool key ctrl+s
wait_until '! grep -q "e2e undo message" chat.json && [ "$(xdotool getwindowname "$(window_id "chat.json - Kelvora")")" = "chat.json - Kelvora" ]' 10 \
  "Ctrl+S after the undo did not save the transcript without the message"
for shell_button in Draw 按钮6 按钮22; do
  grep -q "\"$shell_button\"" chat.json && fail "the scene holds the shell's $shell_button"
done

click "按钮6"
answer "box:Ok"
[ -f out/1.png ] || fail "export after undo wrote no picture"

# Opened again, the saved scene still exports.
click "_close"
answer "box:Yes" last
wait_until '! kill -0 "$KELVORA_PID" 2>/dev/null' 15 "kelvora did not end"
start_kelvora "$work/chat.json"
wait_for "按钮2" 30
xdotool key ctrl+e
answer "box:Ok"
[ -f out/2.png ] || fail "the reopened scene did not export"

echo "undo and export end-to-end: ok"

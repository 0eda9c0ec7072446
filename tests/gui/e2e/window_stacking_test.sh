#!/usr/bin/env bash
# End-to-end under a window manager (openbox): the item editor "设置Item" opens above the main
# window, its warning box above it, and after the box it is on top and active again.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
start_window_manager
mkdir out
printf '[general]\r\noutfile=%s\r\n' "$work/out" >config.ini

start_kelvora
choose_first_screen
shell=$(window_id "Kelvora")

# The transcript's last row (the sample's voice message), then its editor from the keyboard's
# context-menu key, as a right click does.
click "超级列表框1"
xdotool key End
sleep 0.3
xdotool key Menu
wait_for "window:设置Item"
editor=$(window_id "设置Item")
wait_until '[ "$(stacking_index "$editor")" -gt "$(stacking_index "$shell")" ]' 10 \
  "设置Item opened below the main window"

# A voice length of 0 is refused with a warning above the editor.
click "编辑框5"
xdotool key ctrl+a type "0"
click "按钮1"
wait_for "box:Ok"
box=$(xdotool getactivewindow)
[ "$box" != "$editor" ] && [ "$box" != "$shell" ] || fail "the warning box is not the active window"
[ "$(stacking_index "$box")" -gt "$(stacking_index "$editor")" ] || fail "the warning box is below 设置Item"
echo "stacking: shell $(stacking_index "$shell") editor $(stacking_index "$editor") box $(stacking_index "$box")" >&2
[ -n "${KELVORA_E2E_KEEP:-}" ] && import -window root "$KELVORA_E2E_KEEP/warning.png"
answer "box:Ok"

# Back on top and active, still open.
wait_until '[ "$(stacking_index "$editor")" -gt "$(stacking_index "$shell")" ]' 10 \
  "设置Item fell below the main window after its warning"
wait_until '[ "$(xdotool getactivewindow)" = "$editor" ]' 10 "设置Item is not active after its warning"
[ -n "$(map_line "window:设置Item")" ] || fail "设置Item closed with its warning"

# Clicking the main window keeps the editor above it (it is owned by the main window).
click "标签9"
sleep 0.5
[ "$(stacking_index "$editor")" -gt "$(stacking_index "$shell")" ] || fail "设置Item went below the main window"
[ -n "${KELVORA_E2E_KEEP:-}" ] && import -window root "$KELVORA_E2E_KEEP/stacking.png"
echo "window stacking end-to-end: ok"

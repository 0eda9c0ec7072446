#!/usr/bin/env bash
# End-to-end under a window manager (openbox), with the keyboard only where a user would use
# it: from the message box of the WeChat editor, Tab reaches the device combo, "预览生成",
# export and copy in that order; Ctrl+E exports a picture; the emoji picker opens clear of the
# field it fills and of the send button, and Escape closes it.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
start_window_manager
mkdir out
printf '[general]\r\noutfile=%s\r\n' "$work/out" >config.ini

start_kelvora
choose_first_screen

# The shell's controls after the tab's last one, in this order.
click "tab:选择夹2:1"
click "编辑框2"
wait_for "focus:编辑框2"
order=()
for ((i = 0; i < 80 && ${#order[@]} < 4; i++)); do
  xdotool key Tab
  # The map is rewritten every 250 ms: wait for it to show the new focus.
  sleep 0.3
  focused=$(awk -F '\t' '$1 ~ /^focus:/ { sub(/^focus:/, "", $1); print $1 }' "$KELVORA_WIDGET_MAP")
  case "$focused" in
  组合框10 | Draw | 按钮6 | 按钮22)
    if [[ " ${order[*]:-} " != *" $focused "* ]]; then order+=("$focused"); fi
    ;;
  esac
done
[ "${order[*]:-}" = "组合框10 Draw 按钮6 按钮22" ] || fail "Tab reached: ${order[*]:-nothing} (want 组合框10 Draw 按钮6 按钮22)"

# Ctrl+E exports, from a field as from anywhere.
click "编辑框2"
xdotool key ctrl+e
answer "box:Ok"
[ -f out/1.png ] || fail "Ctrl+E wrote no picture"

# The picker opens clear of its field and of the send button; Escape closes it.
click "表情按钮"
wait_for "window:表情选择"
overlaps() { # KEY_A KEY_B: their rectangles overlap
  local ax ay aw ah bx by bw bh
  IFS=$'\t' read -r _ ax ay aw ah <<<"$(map_line "$1")"
  IFS=$'\t' read -r _ bx by bw bh <<<"$(map_line "$2")"
  [ $((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah)) -eq 1 ]
}
overlaps "window:表情选择" "编辑框2" && fail "the emoji picker covers the field it fills"
overlaps "window:表情选择" "按钮2" && fail "the emoji picker covers the send button"
xdotool key Escape
wait_gone "window:表情选择"

echo "keyboard end-to-end: ok"

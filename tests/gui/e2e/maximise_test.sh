#!/usr/bin/env bash
# End-to-end under a window manager (openbox): a double click on the shell's top band maximises
# it to the screen, a second one gives back its 800 × 600; the editor follows the window; a drag
# on the band moves it.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
start_window_manager
printf '[general]\r\n' >config.ini

start_kelvora
choose_first_screen
shell=$(window_id "Kelvora")
screen_size=$(xdotool getdisplaygeometry | tr ' ' x)

# The shell's size as the program maps it ("window:Kelvora").
shell_size() {
  local w h
  IFS=$'\t' read -r _ _ _ w h <<<"$(map_line "window:Kelvora")"
  echo "${w}x${h}"
}
maximised() { xprop -id "$shell" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }
# Double-clicks the top band right of the version text, away from the window's buttons.
double_click_band() {
  local x y w h
  IFS=$'\t' read -r _ x y w h <<<"$(map_line "window:Kelvora")"
  xdotool mousemove $((x + w * 2 / 3)) $((y + 20)) click --repeat 2 --delay 80 1
}

wait_until '[ "$(shell_size)" = 800x600 ]' 10 "the shell did not open at 800x600 (it is $(shell_size))"
double_click_band
wait_until 'maximised && [ "$(shell_size)" = "$screen_size" ]' 10 \
  "a double click on the top band did not maximise the shell (it is $(shell_size), the screen $screen_size)"
# The editor's tabs took the room (its lists grow with them).
IFS=$'\t' read -r _ _ _ tabs_w tabs_h <<<"$(map_line "超级列表框1")"
[ "$tabs_h" -gt 300 ] || fail "the transcript list stayed ${tabs_h} pixels high when maximised"
[ -n "${KELVORA_E2E_KEEP:-}" ] && import -window root "$KELVORA_E2E_KEEP/maximised.png"

double_click_band
wait_until '! maximised && [ "$(shell_size)" = 800x600 ]' 10 \
  "a second double click did not restore the shell (it is $(shell_size))"

# A drag on the band still moves the window (the move starts once the mouse travels).
IFS=$'\t' read -r _ x0 y0 _ _ <<<"$(map_line "window:Kelvora")"
xdotool mousemove $((x0 + 500)) $((y0 + 20)) mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove_relative -- 20 10
  sleep 0.05
done
xdotool mouseup 1
wait_until '[ "$(map_line "window:Kelvora" | cut -f2)" != "$x0" ]' 10 "a drag on the top band did not move the window"
echo "maximise end-to-end: ok"

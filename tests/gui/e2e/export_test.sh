#!/usr/bin/env bash
# End-to-end: the real kelvora under Xvfb chooses the WeChat screen on its home page, exports
# the sample (1.png), adds a message through the editor, exports again (2.png), and checks
# both pictures: full size, labelled as mock-ups, with text drawn, and different where the
# message went.
# Arguments: the kelvora executable, the share/kelvora data folder.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
mkdir out
printf '[general]\r\noutfile=%s\r\n' "$work/out" >config.ini

start_kelvora
choose_first_screen

click "按钮6"
answer "box:Ok"
[ -f out/1.png ] || fail "the first export was not written"

click "tab:选择夹2:1"
click "编辑框2"
xdotool type --delay 30 "hello from the e2e test"
click "按钮2"
click "按钮6"
wait_for "box:Ok"
import -window root "$work/screen.png"
answer "box:Ok"
[ -f out/2.png ] || fail "the second export was not written"

for picture in out/1.png out/2.png; do
  [ "$(identify -format '%wx%h' "$picture")" = "750x1334" ] || fail "$picture is not 750x1334"
  identify -verbose "$picture" | grep -q "Mock-up" || fail "$picture carries no mock-up label"
done
# The status bar's clock is white text on the dark title bar: text is drawn in the real
# program (its fonts are loaded where it draws).
clock=$(convert out/1.png -crop 100x30+325+5 -format '%[fx:maxima]' info:)
awk -v v="$clock" 'BEGIN { exit !(v > 0.9) }' || fail "no clock text in the export (brightest $clock)"
changed=$(compare -metric AE out/1.png out/2.png /dev/null 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] 2>/dev/null || fail "the added message did not change the export ($changed pixels)"

if [ -n "${KELVORA_E2E_KEEP:-}" ]; then
  cp "$work/screen.png" out/1.png out/2.png "$KELVORA_E2E_KEEP"/
fi
grep "shell shown" kelvora.log || true
echo "export end-to-end: ok"

# Helpers of the end-to-end tests, sourced inside an Xvfb session: start the real kelvora with
# its widget map (see src/app/widget_map.h) and drive it with X input.

# Every test's start: re-runs the calling script on a virtual display of its own (never on the
# user's), reads the arguments (the kelvora executable, the share/kelvora data folder) and
# moves into a fresh work folder that is removed, with the program, when the script ends.
e2e_begin() {
  if [ -z "${KELVORA_E2E_XVFB:-}" ]; then
    KELVORA_E2E_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
  fi
  KELVORA=$(realpath "$1")
  SHARE=$(realpath "$2")
  work=$(mktemp -d)
  trap 'kill "${KELVORA_PID:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
  cd "$work"
}

# Starts kelvora in the current folder (its config.ini is read from there).
start_kelvora() {
  export KELVORA_WIDGET_MAP="$PWD/widgets.map"
  export KELVORA_DATA_DIR="$SHARE"
  export KELVORA_TIMING=1
  rm -f "$KELVORA_WIDGET_MAP"
  "$KELVORA" >kelvora.log 2>&1 &
  KELVORA_PID=$!
}

fail() {
  echo "FAIL: $*" >&2
  [ -f kelvora.log ] && grep -E "^kelvora|error|Error" kelvora.log | tail -n 20 >&2
  import -window root "$PWD/failure.png" 2>/dev/null && echo "screen at failure: $PWD/failure.png" >&2
  kill "$KELVORA_PID" 2>/dev/null || true
  exit 1
}

# The map line of KEY (exact), or nothing.
map_line() {
  [ -f "$KELVORA_WIDGET_MAP" ] && awk -F '\t' -v key="$1" '$1 == key { print; exit }' "$KELVORA_WIDGET_MAP"
}

# Waits up to $2 seconds (default 20) for KEY to be on screen.
wait_for() {
  local key="$1" limit="${2:-20}" i
  for ((i = 0; i < limit * 10; i++)); do
    [ -n "$(map_line "$key")" ] && return 0
    kill -0 "$KELVORA_PID" 2>/dev/null || fail "kelvora ended while waiting for $key"
    sleep 0.1
  done
  fail "$key did not appear"
}

# Waits until KEY is no longer on screen.
wait_gone() {
  local key="$1" i
  for ((i = 0; i < 200; i++)); do
    [ -z "$(map_line "$key")" ] && return 0
    sleep 0.1
  done
  fail "$key did not go away"
}

click() {
  wait_for "$1"
  local x y w h
  IFS=$'\t' read -r _ x y w h <<<"$(map_line "$1")"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
  sleep 0.3
}

# Waits for the message box button KEY ("box:Ok", "box:Yes", or "text:<caption>") and presses
# it; unless the second argument is "last" (the program ends), waits for the box to close.
answer() {
  wait_for "$1"
  click "$1"
  [ "${2:-}" = last ] || wait_gone "$1"
}

# Chooses the first screen of the home page (the WeChat chat) with the keyboard, as a user
# does: the home page gives its first screen the focus.
choose_first_screen() {
  wait_for "_homePage" 30
  local x y w h
  IFS=$'\t' read -r _ x y w h <<<"$(map_line "_homePage")"
  xdotool mousemove $((x + w - 40)) $((y + h - 20))
  local i
  for ((i = 0; i < 60; i++)); do
    xdotool key Return
    sleep 0.5
    [ -n "$(map_line "按钮2")" ] && return 0
  done
  fail "the home page did not open the WeChat editor"
}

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
  trap e2e_end EXIT
  cd "$work"
}

# Ends what the test started (only those: an unset id must never become "kill 0", which
# would signal the whole process group) and removes the work folder.
e2e_end() {
  local pid
  for pid in ${KELVORA_PID:-} ${WM_PID:-}; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}

# Starts kelvora in the current folder (its config.ini is read from there), with the
# arguments given; autosaves and recent files go to the work folder, not the user's.
start_kelvora() {
  export KELVORA_WIDGET_MAP="$PWD/widgets.map"
  export KELVORA_DATA_DIR="$SHARE"
  export KELVORA_TIMING=1
  export XDG_DATA_HOME="$PWD/user-data"
  rm -f "$KELVORA_WIDGET_MAP"
  "$KELVORA" "$@" >kelvora.log 2>&1 &
  KELVORA_PID=$!
}

fail() {
  echo "FAIL: $*" >&2
  [ -f kelvora.log ] && grep -E "^kelvora|error|Error" kelvora.log | tail -n 20 >&2
  import -window root "$PWD/failure.png" 2>/dev/null && echo "screen at failure: $PWD/failure.png" >&2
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

# Starts openbox on the test's display and waits until it manages windows (it announces
# itself on the root window), so stacking and maximising are the window manager's.
start_window_manager() {
  openbox --config-file /dev/null >openbox.log 2>&1 &
  WM_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

# The X id of the visible top-level window titled $1 (exact), waiting up to 20 s.
window_id() {
  local i id
  for ((i = 0; i < 200; i++)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window titled $1"
}

# The window's place in the window manager's stacking order, 0 at the bottom.
stacking_index() {
  local want list i=0 id
  want=$(printf '0x%x' "$1")
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  for id in $list; do
    [ "$(printf '0x%x' "$id")" = "$want" ] && { echo "$i"; return 0; }
    i=$((i + 1))
  done
  echo -1
}

# Waits up to $2 seconds (default 10) until the command $1 succeeds; fails with $3.
wait_until() {
  local condition="$1" limit="${2:-10}" message="${3:-$1}" i
  for ((i = 0; i < limit * 10; i++)); do
    eval "$condition" && return 0
    sleep 0.1
  done
  fail "$message"
}

#!/usr/bin/env bash
# The Debian package as a user gets it: made with CPack, unpacked with dpkg-deb -x into an empty
# folder and run from there in a clean environment (no build tree on the path, a fresh home).
# The programs answer --version and --help; kelvora-cli draws the picture the build tree draws;
# the desktop entry, the AppStream metadata, the scene file type, the manual pages, the bash
# completion and the package itself pass their validators (lintian: no errors); the desktop
# program starts offscreen, finds its data, and writes only into the user's XDG folders.
# Arguments: the build's CPackConfig.cmake, the build tree's kelvora-cli, the application id.
set -euo pipefail
cpack_config=$1
build_cli=$2
app_id=$3

work=$(mktemp -d)
kelvora_pid=""
cleanup() {
  # The program was started as the leader of its own group: this ends it and its web
  # engine's helpers, and nothing else.
  [ -n "$kelvora_pid" ] && kill -- "-$kelvora_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
seconds_since() { echo "$(($(date +%s%N) / 1000000 - $1))" | awk '{ printf "%.1f", $1 / 1000 }'; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- the package ---
started=$(now_ms)
cpack --config "$cpack_config" -B "$work/cpack" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack did not make the package"
}
echo "package made in $(seconds_since "$started") s"
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "CPack made no single package: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "kelvora_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6webenginewidgets6 fonts-noto-cjk fonts-noto-color-emoji; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
home=$work/home
runtime=$work/runtime
mkdir -p "$home" "$runtime" "$work/run"
chmod 700 "$runtime"
# Runs a command of the unpacked package in the work folder with nothing of the caller's
# environment but a fresh home.
clean() {
  (cd "$work/run" && env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@")
}
bin=$root/usr/bin

# --- the programs ---
[ "$(clean "$bin/kelvora-cli" --version)" = "kelvora-cli $version" ] || fail "kelvora-cli --version"
[ "$(clean "$bin/kelvora" --version)" = "kelvora $version" ] || fail "kelvora --version"
help=$(clean "$bin/kelvora-cli" --help) && [[ $help == *$'\nCOMMANDS\n'* ]] || fail "kelvora-cli --help"
help=$(clean "$bin/kelvora" --help) && [[ $help == *$'\nSYNOPSIS\n'* ]] || fail "kelvora --help"

fixed=(--page 1 --seed 7 --now 2026-01-02T03:04:05)
clean "$bin/kelvora-cli" render "${fixed[@]}" -o "$work/run/installed.png" ||
  fail "the unpacked kelvora-cli does not render page 1"
"$build_cli" render "${fixed[@]}" -o "$work/built.png"
cmp -s "$work/run/installed.png" "$work/built.png" ||
  fail "the unpacked kelvora-cli draws page 1 otherwise than the build tree's"

# --- desktop integration ---
share=$root/usr/share
desktop-file-validate "$share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=kelvora %f" "$share/applications/$app_id.desktop" || fail "the desktop entry does not open files"
grep -q "^MimeType=.*application/x-kelvora-scene+json;" "$share/applications/$app_id.desktop" ||
  fail "the desktop entry does not take scene files"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log" >&2
  fail "appstreamcli validate"
}
# The scene type joins the system's types; the longest matching glob decides, so
# *.kelvora.json is a scene and other JSON stays JSON.
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/$app_id.xml" "$work/mime/packages/"
XDG_DATA_DIRS="$work" update-mime-database "$work/mime" 2>"$work/mime.log"
[ ! -s "$work/mime.log" ] || { cat "$work/mime.log" >&2; fail "update-mime-database complains"; }
grep -qx "50:application/x-kelvora-scene+json:\*.kelvora.json" "$work/mime/globs2" || fail "no glob for scenes"
grep -qx "application/x-kelvora-scene+json application/json" "$work/mime/subclasses" ||
  fail "a scene is no JSON file"
[ "$(identify -format '%wx%h %[channels]' "$share/icons/hicolor/256x256/apps/$app_id.png")" = "256x256 srgba" ] ||
  fail "the 256 px icon is no 256x256 picture with transparency"
xmllint --noout "$share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the SVG icon"

for page in kelvora kelvora-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
  zcat "$share/man/man1/$page.1.gz" | grep -q "^$page \\\\- " || fail "the NAME line of $page(1)"
done

completion=$share/bash-completion/completions/kelvora-cli
complete_line() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kelvora_cli; echo "${COMPREPLY[*]}"' \
    _ "$completion" "$@"
}
[ "$(complete_line kelvora-cli ren)" = "render" ] || fail "completion of a command"
[ "$(complete_line kelvora-cli render --sc)" = "--scroll --scene" ] || fail "completion of render's options"
[ "$(complete_line kelvora-cli archive "")" = "list cat pack unpack" ] || fail "completion of archive's words"

started=$(now_ms)
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian finds errors"
}
echo "lintian in $(seconds_since "$started") s, its remarks:"
cat "$work/lintian.log"

# --- the desktop program, installed ---
# Started offscreen, it reads its data from the package, writes its home page into the
# user's data folder and shows its shell; nothing is written into the package's folders.
marker=$work/before-start
touch "$marker"
start_kelvora() {
  (cd "$work/run" && exec setsid env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen KELVORA_TIMING=1 "$@" "$bin/kelvora") >"$work/kelvora.log" 2>&1 &
  kelvora_pid=$!
}
stop_kelvora() {
  kill -- "-$kelvora_pid" 2>/dev/null || true
  wait "$kelvora_pid" 2>/dev/null || true
  kelvora_pid=""
}
wait_for_log() {
  local i
  for ((i = 0; i < 600; i++)); do
    grep -q "$1" "$work/kelvora.log" && return 0
    kill -0 "$kelvora_pid" 2>/dev/null || { cat "$work/kelvora.log" >&2; fail "kelvora ended before: $1"; }
    sleep 0.1
  done
  cat "$work/kelvora.log" >&2
  fail "kelvora did not get to: $1"
}
start_kelvora
wait_for_log "kelvora: home page loaded"
wait_for_log "kelvora: shell shown"
stop_kelvora
[ -f "$home/.local/share/kelvora/home/index.html" ] || fail "the home page is not in the user's data folder"
written=$(find "$root" -newer "$marker")
[ -z "$written" ] || fail "the program wrote beside itself: $written"

# Its settings are $XDG_CONFIG_HOME/kelvora/config.ini: a folder of that name is refused with a
# message before anything else shows (the widget map lists the message box's button).
mkdir -p "$work/config/kelvora/config.ini"
start_kelvora XDG_CONFIG_HOME="$work/config" KELVORA_WIDGET_MAP="$work/widgets.map"
for ((i = 0; i < 300; i++)); do
  grep -q "^box:Ok" "$work/widgets.map" 2>/dev/null && break
  sleep 0.1
done
grep -q "^box:Ok" "$work/widgets.map" 2>/dev/null || fail "kelvora does not read config.ini from XDG_CONFIG_HOME"
grep -q "shell shown" "$work/kelvora.log" && fail "kelvora went on past its refused settings"
stop_kelvora
echo "installed package: ok"

#!/usr/bin/env bash
# Runs a test program on a private Xvfb display through Qt's X11 platform:
# under-xvfb.sh PROGRAM [ARGUMENTS...]. Exits 77, which CTest counts as
# skipped, where Xvfb or xprop is not installed.
set -euo pipefail

for tool in Xvfb xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes a free display number and writes it, once it accepts
# connections, to the descriptor that -displayfd names.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r -t 20 number <"$work/display"; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi

DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"

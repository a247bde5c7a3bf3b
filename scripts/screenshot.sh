#!/usr/bin/env bash
# Builds, then saves a picture of the console window under a virtual display:
# scripts/screenshot.sh [FILE.png] [compact]. The large layout by default.
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../docs/console.png}")
cd "$(dirname "$0")/.."
mkdir -p "$(dirname "$out")"
scripts/build.sh >/dev/null
xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" \
  "${BUILD_DIR:-build}/console/rm640-screenshot" "$out" "${2:-}"
echo "$out"

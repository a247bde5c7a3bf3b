#!/usr/bin/env bash
# Configures and builds into ${BUILD_DIR:-build}; RM_SANITIZE=ON builds with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DRM_SANITIZE="${RM_SANITIZE:-OFF}" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, then builds and tests: by default both the "release" and the "sanitize" preset.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh test
tools/format.sh --check
tools/check-floors

(($#)) || set -- release sanitize
for preset in "$@"; do
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" --parallel "$(nproc)"
done

#!/usr/bin/env bash
# Installs what is missing, builds and starts the game; "./run.sh editor" starts the level editor.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

case ${1:-game} in
  game) program=orvane ;;
  editor) program=orvane-editor ;;
  *) echo "usage: ./run.sh [editor]" >&2; exit 2 ;;
esac

tools/install-packages.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target "$program"
exec "build/release/bin/$program"

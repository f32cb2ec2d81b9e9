#!/usr/bin/env bash
# Runs clang-tidy over the sources whose paths match the arguments, by default over all.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/install-packages.sh tidy
cmake --preset release --log-level=WARNING >/dev/null
run-clang-tidy-19 -p build/release -quiet "$@"

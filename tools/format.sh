#!/usr/bin/env bash
# Formats the C++ sources; with --check it only reports what is not formatted.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

options=(-i)
[[ ${1:-} != --check ]] || options=(--dry-run --Werror)
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r -n 60 -P 4 clang-format-19 "${options[@]}"

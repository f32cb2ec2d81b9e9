#!/usr/bin/env bash
# Saves a picture of every form, as a player meets it, to build/screens/<form name>.png. Each script in
# tools/screens runs on a new save; a line "# options: ..." in it gives orvane-drive further options, and so do
# this script's own arguments (for instance --size 900x1600).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
cd "$root"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target orvane-drive

rm -rf build/screens
mkdir -p build/screens
cd build/screens
for script in "$root"/tools/screens/*.drive; do
  read -ra options < <(sed -n 's/^# options: //p' "$script"; echo)
  if ! log=$(../release/bin/orvane-drive "${options[@]}" "$@" "$script" 2>&1); then
    printf '%s\n%s failed\n' "$(tail <<<"$log")" "$script" >&2
    exit 1
  fi
done

status=0
for template in $(find "$root/Assets/Templates" -name '*Form.json' -printf '%f\n' | sort); do
  [[ -f ${template%.json}.png ]] || { echo "no script shows ${template%.json}" >&2; status=1; }
done
echo "$(find . -name '*.png' | wc -l) pictures in build/screens"
exit $status

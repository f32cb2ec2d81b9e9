#!/usr/bin/env bash
# Saves a picture of every form, as a player meets it, to build/screens/<form name>.png. Each script in
# tools/screens runs on a new save; a line "# options: ..." in it gives orvane-drive further options, and so do
# this script's own arguments (for instance --size 900x1600).
#
# The tests call its two halves one by one, so that the scripts run side by side:
#   tools/screens.sh --run DRIVE SCRIPT DIR   runs one script with that orvane-drive, its pictures in DIR
#   tools/screens.sh --check DIR              fails when a form has no picture anywhere under DIR
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..

run_script() { # drive script dir [options...]
  local drive script dir=$3 log options
  drive=$(readlink -f "$1")
  script=$(readlink -f "$2")
  read -ra options < <(sed -n 's/^# options: //p' "$script"; echo)
  mkdir -p "$dir"
  if ! log=$(cd "$dir" && "$drive" "${options[@]}" "${@:4}" "$script" 2>&1); then
    printf '%s\n%s failed\n' "$(tail <<<"$log")" "$script" >&2
    return 1
  fi
}

check_forms() { # dir
  local status=0 template
  for template in $(find "$root/Assets/Templates" -name '*Form.json' -printf '%f\n' | sort); do
    [[ -n $(find "$1" -name "${template%.json}.png" -print -quit) ]] ||
      { echo "no script shows ${template%.json}" >&2; status=1; }
  done
  echo "$(find "$1" -name '*.png' | wc -l) pictures in $1"
  return $status
}

case ${1:-} in
  --run) run_script "${@:2}"; exit ;;
  --check) check_forms "$2"; exit ;;
esac

cd "$root"
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target orvane-drive
rm -rf build/screens
for script in "$root"/tools/screens/*.drive; do
  run_script build/release/bin/orvane-drive "$script" build/screens "$@"
done
check_forms build/screens

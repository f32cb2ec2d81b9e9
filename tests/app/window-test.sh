#!/usr/bin/env bash
# Plays a new player's first minute in the real game, in a window, with the X server's pointer: once as usual,
# and once with nowhere to save. A second copy started on the first one's folder must say so, and leave.
# A headless rehearsal tells where each button is and what it looks like, so no layout is written down here.
# usage: xvfb-run window-test.sh PROGRAM_FOLDER PYTHON
set -euo pipefail

programs=$1 python=$2
buttons=(LoadingForm.startButton UserAgreementForm.agreeBtn LoadingForm.startButton
  NewPlayerAwardForm.getAwardBtn GetAwardForm.getBtn StartGameForm.startBtn)
# The window is made wider than the picture, which it then shows at half size between two bars.
width=640 height=800 left=140 shrink=2
patience=300

home=$(mktemp -d)
log=$home/log
game= second=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null || true; [[ -z $second ]] || kill -KILL $second 2>/dev/null || true
  cat "$log"; rm -rf "$home"' EXIT

fail() {
  echo "FAILED: $1" >>"$log"
  exit 1
}

logged() { grep -qE "$1" "$log"; }

# repeat_until LOG_PATTERN COMMAND...
repeat_until() {
  local deadline=$((SECONDS + patience))
  until logged "$1"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before it logged '$1'"
    ((SECONDS < deadline)) || fail "waited $patience s for '$1'"
    "${@:2}"
    sleep 0.5
  done
}

click() { xdotool mousemove --window "$window" $((left + $1 / shrink)) $(($2 / shrink)) click 1; }

# Going by the screen makes up for a click that came too early.
click_shown_button() {
  local x y
  "$python" "$(dirname "$0")/find_button.py" "$home" $left $shrink >"$home/shown"
  if read -r x y <"$home/shown"; then click "$x" "$y"; fi
}

# Its notice waits for the player, who presses its button; the button lies at the middle of the bottom.
try_a_second_copy() {
  local notice= deadline=$((SECONDS + patience))
  XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$programs/orvane" >"$home/second" 2>&1 &
  second=$!
  until [[ -n $notice ]]; do
    ((SECONDS < deadline)) || fail "waited $patience s for the second copy's notice"
    kill -0 $second 2>/dev/null || fail "the second copy ended without a notice: $(cat "$home/second")"
    sleep 0.5
    notice=$(xdotool search --all --onlyvisible --pid $second --name '^Orvane$' | head -1) || true
  done
  eval "$(xdotool getwindowgeometry --shell "$notice")"
  xdotool mousemove --window "$notice" $((WIDTH / 2)) $((HEIGHT - 50)) click 1
  timeout $patience tail --pid=$second -f /dev/null || fail "the second copy's notice did not close"
  local status=0
  wait $second || status=$?
  second=
  ((status == 1)) || fail "the second copy ended with status $status"
  grep -q '游戏已经在另一个窗口中运行' "$home/second" || fail "the second copy said: $(cat "$home/second")"
}

# One row a call. Where the tutorial wants its tap depends on the frame rate; no gap here is as wide as its hole.
row=0
click_across_field() {
  local x y=$((350 + row++ % 9 * 100))
  for x in {60..660..100}; do click "$x" "$y"; done
}

for i in "${!buttons[@]}"; do
  button=${buttons[i]}
  printf '%s\n' "until ${button%%.*}" "run 2" "where $button" "shot $home/$i.png" "tap $button"
done | "$programs/orvane-drive" - >"$log" 2>&1 || fail "the rehearsal"
sed -n 's/^at: //p' "$log" >"$home/places"
: >"$log"

# The second time a file stands where the save folder would be, so nothing can be saved: the game must play on.
for blocked in no yes; do
  rm -rf "$home/orvane"
  [[ $blocked == no ]] || touch "$home/orvane"
  row=0
  echo "--- play, save folder blocked: $blocked" >>"$log"
  XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$programs/orvane" >>"$log" 2>&1 &
  game=$!
  # SDL may replace its first window, so the window is looked for only once the game runs.
  repeat_until 资源更新完毕 true
  window=$(timeout $patience xdotool search --sync --onlyvisible --name '^Orvane')
  xdotool windowmove "$window" 0 0 windowsize "$window" $width $height
  [[ $blocked == yes ]] || try_a_second_copy

  repeat_until 进入流程：ProcedureGame click_shown_button
  # A shot that hits is logged as going in ahead of a ball or behind it.
  repeat_until '前插|后擦' click_across_field

  # SDL turns the signal into the same event as the window's close button.
  kill -TERM $game
  timeout $patience tail --pid=$game -f /dev/null || fail "the game did not close"
  wait $game || fail "the game ended with status $?"
  game=
  if [[ $blocked == no ]]; then
    ! logged '^\[(error|fatal)\]' || fail "the game logged an error"
    [[ -n $(ls -A "$home/orvane") ]] || fail "nothing was saved"
  else
    ! logged '^\[fatal\]|Unhandled' || fail "the game failed on a save it could not write"
    logged '存档写入失败' || fail "the failed save went unnoticed"
  fi
  : >"$log"
done

# A damaged built-in package, garbled at its own size or cut short: the error screen shows in the window, drawn
# without the package's pictures, and the game ends only when told to.
for damage in garbled cut; do
  copy=$home/copy
  rm -rf "$copy" "$home/orvane"
  mkdir "$copy"
  cp "$programs/orvane" "$copy/"
  cp -rL "$programs/DefaultPackage" "$copy/"
  atlas=$copy/DefaultPackage/AtlasUI_0.png
  size=$(stat -c %s "$atlas")
  if [[ $damage == garbled ]]; then
    head -c $((size / 2)) /dev/zero | dd of="$atlas" bs=1 seek=$((size / 2)) conv=notrunc status=none
  else
    truncate -s $((size / 2)) "$atlas"
  fi
  echo "--- built-in package $damage" >>"$log"
  XDG_DATA_HOME=$home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$copy/orvane" >>"$log" 2>&1 &
  game=$!
  repeat_until 游戏无法启动 true
  sleep 2
  kill -0 $game 2>/dev/null || fail "the game ended at its error screen"
  kill -TERM $game
  timeout $patience tail --pid=$game -f /dev/null || fail "the game did not close"
  wait $game || fail "the game ended with status $?"
  game=
  : >"$log"
done

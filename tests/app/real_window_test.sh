#!/usr/bin/env bash
# Plays the real helix-tower under Xvfb with real mouse events, and reads the saved data for proof:
# a ball left alone bounces on the first layer for ever, so a round ends only if the tower turned.
# Usage: real_window_test.sh FOLDER-OF-THE-PROGRAMS
set -euo pipefail

if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 800x1000x24' "$0" "$@"
fi

data=$(mktemp -d)
# On a hard level, blind swiping ends the round within seconds. The window keeps the machine's
# clock, and so does this drive, lest the game meet a new day.
echo "store currentLevel 249" | env -u HELIX_CLOCK_START "$1/helix-drive" --data-dir "$data" -
# On a busy machine the round can outlast the first ads' delays, and blind clicks cannot close an
# ad: so no interstitial comes during this test.
echo '{"ads": {"service": {"interEarlyDelay": 86400, "interStandardDelayFirst": 86400,
  "interMidgameDelayFirst": 86400}}}' >"$data/no-interstitials.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1/helix-tower" --data-dir "$data" --size 360x640 \
  --config "$data/no-interstitials.json" --verbose 2>"$data/log" &
game=$!
# The game writes as it quits, so its folder goes only once it has.
trap 'kill $game 2>/dev/null || true; wait $game 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
  echo "$1"
  cat "$data/log"
  exit 1
}

# Reads a copy, since the game keeps its file locked.
round_has_ended() {
  rm -rf "$data/copy" && mkdir "$data/copy" && cp "$data"/settings.db* "$data/copy"
  python3 - "$data/copy/settings.db" 2>/dev/null <<'PYTHON'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
ended = "SELECT 1 FROM settings WHERE key = 'bestScore' AND value > 0 OR key = 'currentLevel' AND value > 249"
sys.exit(0 if store.execute(ended).fetchone() else 1)
PYTHON
}

# A search fails outright when a window it looks at goes away meanwhile, as the short-lived ones that
# a graphics start-up makes do: so it is asked again until the game's window is there.
window=
for _ in $(seq 120); do
  window=$(xdotool search --name '^Helix Tower$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no window opened"

for _ in $(seq 200); do
  xdotool mousemove --window "$window" 180 400 click 1 mousedown 1
  for _ in $(seq 8); do xdotool mousemove_relative 12 0 sleep 0.04; done
  xdotool mouseup 1 sleep 0.5
  kill -0 $game || fail "the game died"
  if round_has_ended; then
    kill -TERM $game
    wait $game || fail "the game did not quit cleanly"
    ! grep '^error' "$data/log" || fail "errors were logged"
    exit 0
  fi
done
fail "the round never ended"

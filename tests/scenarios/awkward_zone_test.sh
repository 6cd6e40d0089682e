#!/usr/bin/env bash
# Plays every scenario on a machine whose zone puts local midnight ten minutes ahead, a zone chosen
# afresh from the present time. Headless tests start at their own moment and zone, so they all
# pass; one that read the machine's clock or zone would see the day change under it.
# Usage: awkward_zone_test.sh FOLDER-OF-THE-PROGRAMS SCENARIO-FOLDER [JOBS]
set -euo pipefail
programs=$1 scenarios=$2 jobs=${3:-3}

# Seconds east of UTC that make it 23:50 here now, within half a day either way.
east=$(((23 * 3600 + 50 * 60 - $(date -u +%s) % 86400 + 86400) % 86400))
[ "$east" -gt 43200 ] && east=$((east - 86400))
# A zone's rule counts the offset west of UTC.
west=$((-east)) sign=+
[ "$west" -lt 0 ] && west=$((-west)) sign=-
TZ=$(printf 'AWK%s%02d:%02d:%02d' "$sign" $((west / 3600)) $((west % 3600 / 60)) $((west % 60)))
export TZ
[ "$(date +%H:%M)" = 23:50 ] || { echo "TZ=$TZ gives $(date +%H:%M), not 23:50" >&2 && exit 1; }
echo "TZ=$TZ: here it is $(date '+%F %T'), HELIX_CLOCK_START=${HELIX_CLOCK_START:-}"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
play() {
  local script=$1 drive=$programs/helix-drive
  [[ $script == */debugger_on/* ]] && drive=$programs/helix-drive-debugger
  "$drive" "$script" >"$logs/$(echo "${script#"$scenarios"/}" | tr / _).log" 2>&1 ||
    echo "${script#"$scenarios"/}"
}
export -f play
export programs scenarios logs
failed=$(find "$scenarios" -name '*.drive' | sort | xargs -P "$jobs" -I{} bash -c 'play "$1"' play {})
[ -z "$failed" ] && echo "every scenario passed" && exit 0
for name in $failed; do
  echo "FAILED $name:" && sed 's/^/  /' "$logs/$(echo "$name" | tr / _).log" | tail -5
done
exit 1

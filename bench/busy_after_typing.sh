#!/usr/bin/env bash
# The program after typing on a busy machine: eight processes spin beside it, a sentence is typed
# into a new zenity text view each round (the built-in engine without a model, screen text on, so
# the window's text is recognised), and the program's CPU is counted over the 10 s after the last key.
# Goal: under 100 ms. Prints one line per round and the median.
# Run inside the private session:  tools/desktop-session.sh bash bench/busy_after_typing.sh [build folder] [rounds]
set -euo pipefail
build="$(realpath "${1:-build}")"
rounds="${2:-3}"
home="$(mktemp -d /tmp/tq-busy.XXXXXX)"
mkdir -p "$home/config/Tessaquill" "$home/data"
printf '{"onboardingDone": true, "introSeen": true, "remindHiddenIcon": false, "contextScreen": true}\n' \
  >"$home/config/Tessaquill/com.morvenfax.tessaquill.json"
XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$build/app/tessaquill" >"$home/out.log" 2>&1 &
program=$!
busy=()
field=""
trap 'kill $program $field "${busy[@]}" 2>/dev/null || true; rm -rf "$home"' EXIT
sleep 3
printf 'Harbour notes\nThe lighthouse keeper counted seventeen herons on the northern breakwater.\n' >"$home/notes.txt"
for _ in 1 2 3 4 5 6 7 8; do
  sh -c 'while :; do :; done' &
  busy+=($!)
done

# Nanoseconds on the CPU, summed over the program's threads.
cpu() { cat /proc/"$program"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
results=()
for round in $(seq "$rounds"); do
  # A new window each round: its text is recognised once it is typed in.
  zenity --text-info --editable --title "Busy $round" --width 700 --height 400 --filename "$home/notes.txt" >/dev/null 2>&1 &
  field=$!
  xdotool search --sync --onlyvisible --name "Busy $round" >/dev/null
  sleep 2
  xdotool key ctrl+End
  xdotool type --delay 80 " The ferry came in late and the keeper wrote "
  start=$(cpu)
  sleep 10
  used=$(( $(cpu) - start ))
  kill $field 2>/dev/null || true
  kill -0 "$program" 2>/dev/null || { echo "the program ended:"; tail -20 "$home/out.log"; exit 1; }
  ms=$(awk -v ns="$used" 'BEGIN {printf "%.1f", ns / 1e6}')
  results+=("$ms")
  echo "round $round: load $(cut -d' ' -f1 /proc/loadavg), CPU over the 10 s after typing: $ms ms"
done
printf '%s\n' "${results[@]}" | sort -n | awk '{a[NR] = $1} END {printf "median: %s ms (goal: under 100 ms)\n", a[int((NR + 1) / 2)]}'
grep -c "screen read: " "$home/out.log" | sed 's/^/screen reads: /' || true
